#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/misc/Singleton.h"
#include "graphics/shader/ShaderProfile.h"
#include "graphics/shader/UniformInterface.h"

namespace Project {
namespace Shader {

// The game's GLSL programs by name, read from the shader list at start-up,
// and the one in use. Drawing code asks for a program by name and sets its
// uniforms and attributes by slot through the uniform interface.
//
// A shader whose files are missing or that fails to compile or link is
// absent: asking for it fails and the caller draws with the fixed pipeline.
class GlobalShaderManager : public Misc::Singleton<GlobalShaderManager> {
public:
    GlobalShaderManager();
    ~GlobalShaderManager() override;

    GlobalShaderManager(const GlobalShaderManager&) = delete;
    GlobalShaderManager& operator=(const GlobalShaderManager&) = delete;

    // Reads the shader list: triples of name, fragment file, vertex file
    // (plain words or braced strings), the files relative to the list's
    // directory, each triple given to addProfile. Stops at the end, at a
    // failed read or at an empty name; a triple cut short is dropped. False
    // when the list cannot be opened (nothing changes then).
    bool loadShaderList(const std::string& path);
    // False when the name is taken (the first working definition wins),
    // when either file cannot be opened, or when the program does not
    // build; otherwise the profile is kept under its name.
    bool addProfile(const std::string& name, const std::string& fragmentPath, const std::string& vertexPath);
    bool hasProfile(const std::string& name) const;
    std::shared_ptr<ShaderProfile> getProfile(const std::string& name) const;

    // Makes the named program the one in use. A name already current whose
    // program has not been rebuilt since is left alone (no GL call). An
    // unknown name, or a profile that lost its program in a failed rebuild,
    // leaves no program in use and gives false.
    bool useShader(const std::string& name);
    // Program 0 in use, no current profile.
    void unuse();
    bool hasCurrentShader() const { return current != nullptr; }
    // Empty when none.
    std::string getCurrentShaderName() const;
    // The profile whose program is in use: the named one, or the program of
    // its files built for the texture layers in use.
    const ShaderProfile* getCurrentShader() const { return current.get(); }
    ShaderProfile* getCurrentShader() { return current.get(); }
    // The profile made current by name; null when none.
    ShaderProfile* getCurrentFamily() { return family.get(); }

    // The texture layers that the next drawing binds: flags for colour,
    // glow and specular (non-zero for bound), uploaded to "textureEnabled".
    // When the current shader chooses its layers at build time (see
    // ShaderProfile), its program for exactly these layers is put in use
    // first, brought up to the uniforms set on the shader; should that
    // program not build, the general one is used. Nothing without a current
    // shader.
    void useTextureLayers(const int* enabled);

    UniformInterface& getUniformInterface() { return uniforms; }

private:
    Container::Map<std::string, std::shared_ptr<ShaderProfile>> profiles;
    std::shared_ptr<ShaderProfile> current;
    std::shared_ptr<ShaderProfile> family;
    // The build of the current profile whose program was put in use.
    uint32_t currentBuild;
    UniformInterface uniforms;
};

}  // namespace Shader
}  // namespace Project
