#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/opengl/OpenGLObject.h"
#include "graphics/shader/ShaderProgram.h"
#include "graphics/shader/ShaderSlots.h"

namespace Project {
namespace Shader {

// A named GLSL program built from a fragment and a vertex source file, with
// the locations of the uniform and attribute slots in it. The program is
// rebuilt from the files whenever the GL context is.
//
// A build that fails (a file unreadable, a compile or link error) leaves the
// profile without a program and every location at -1; the shader manager
// then treats the profile as absent.
class ShaderProfile : public OpenGL::OpenGLObject {
public:
    enum { locationCount = uniformSlotCount + attributeSlotCount };

    // Stores the three texts, then builds.
    ShaderProfile(const std::string& name, const std::string& fragmentPath, const std::string& vertexPath);
    ~ShaderProfile() override;

    // Replaces the program by a new one built from the files (the old one
    // is destroyed first) and reads the slot locations; true when a program
    // was built.
    bool build();
    // Destroys the program; name, paths and locations stay.
    void releaseGLResources() override;
    // build.
    void recreateGLResources() override;

    const std::string& getName() const { return name; }
    const std::string& getFragmentPath() const { return fragmentPath; }
    const std::string& getVertexPath() const { return vertexPath; }
    bool hasProgram() const { return program != nullptr; }
    // The GL program name; 0 while there is none.
    uint32_t getProgram() const;
    // Counts the builds, so that the manager can tell that a program it made
    // current has since been replaced.
    uint32_t getBuildCount() const { return buildCount; }
    // Entry i of the location table: 0 to 8 the uniform slots, 9 + j the
    // attribute slot j; -1 when the program has no such active variable.
    int32_t getLocation(int index) const;
    // -1 outside the uniform slots.
    int32_t getUniformLocation(int slot) const;
    int32_t getAttributeLocation(int slot) const;
    // The GL info logs of the last build, kept only while the setting
    // "shader.compileoutput" is on.
    const std::string& getInfoLog() const { return infoLog; }

private:
    std::string name;
    std::string fragmentPath;
    std::string vertexPath;
    int32_t locations[locationCount];
    std::unique_ptr<ShaderProgram> program;
    uint32_t buildCount;
    std::string infoLog;
};

}  // namespace Shader
}  // namespace Project
