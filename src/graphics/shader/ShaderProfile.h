#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/opengl/OpenGLObject.h"
#include "graphics/shader/ShaderProgram.h"
#include "graphics/shader/ShaderSlots.h"
#include "graphics/shader/UniformValue.h"

namespace Project {
namespace Shader {

// A named GLSL program built from a fragment and a vertex source file, with
// the locations of the uniform and attribute slots in it. The program is
// rebuilt from the files whenever the GL context is.
//
// A build that fails (a file unreadable, a compile or link error) leaves the
// profile without a program and every location at -1; the shader manager
// then treats the profile as absent.
//
// A fragment source that tests TEXTURE_LAYERS_FIXED chooses its texture
// layers at build time: besides its general program (which reads the
// "textureEnabled" flags at run time) it gets one program per set of layers
// in use, built when first asked for, in which COLOR_LAYER_ON, GLOW_LAYER_ON
// and SPECULAR_LAYER_ON are the constants true or false. A software
// rasteriser runs both sides of a branch on a uniform, and so would sample
// every image a material lacks.
class ShaderProfile : public OpenGL::OpenGLObject {
public:
    enum { locationCount = uniformSlotCount + attributeSlotCount };
    // The texture layers (colour, glow, specular) as bits 0 to 2.
    enum { textureLayerCount = 3, textureLayerSetCount = 1 << textureLayerCount };

    // Stores the three texts and the lines of defines put into both
    // sources, then builds.
    ShaderProfile(const std::string& name, const std::string& fragmentPath, const std::string& vertexPath,
                  const std::string& defines = std::string());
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
    const std::string& getDefines() const { return defines; }

    // Whether the fragment source chooses its texture layers at build time
    // (read at each build).
    bool choosesTextureLayers() const { return layersChosen; }
    // The program of this profile's files for exactly the layers set in
    // layers (bit i for layer i), built the first time it is asked for and
    // kept (it is rebuilt with the context like any profile); it has this
    // profile's name. Null when the source does not choose its layers, the
    // set is out of range, or that program does not build.
    std::shared_ptr<ShaderProfile> getTextureLayerVariant(int layers);

    // What the program holds in a uniform slot, as far as it was uploaded
    // through the uniform interface since the last build: no value when
    // unknown or outside the slots.
    const UniformValue& getUploaded(int slot) const;
    void setUploaded(int slot, const UniformValue& value);
    // What drawing code last set in a slot while this profile, or one of
    // its layer programs, was in use: a layer program made current is
    // brought up to it. Kept across builds.
    const UniformValue& getIntended(int slot) const;
    void setIntended(int slot, const UniformValue& value);

private:
    std::string name;
    std::string fragmentPath;
    std::string vertexPath;
    std::string defines;
    bool layersChosen;
    std::shared_ptr<ShaderProfile> layerVariants[textureLayerSetCount];
    UniformValue uploaded[uniformSlotCount];
    UniformValue intended[uniformSlotCount];
    int32_t locations[locationCount];
    std::unique_ptr<ShaderProgram> program;
    uint32_t buildCount;
    std::string infoLog;
};

}  // namespace Shader
}  // namespace Project
