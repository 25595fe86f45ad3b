/*
 * Loads named shader profiles from a list file and tracks which program is in use. useShader makes
 * a profile current and also records it as the family. useTextureLayers may then switch to that
 * family's variant for the enabled texture layers, and it sets the texture-enabled uniform array.
 * unuse clears both. currentBuild holds the build count of the program in use, so after a rebuild
 * the GL call is made again.
 */
#include "graphics/shader/GlobalShaderManager.h"

#include <GL/glew.h>

#include <fstream>

#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Shader {

namespace {

// Only reports whether the path opens; the stream closes when it goes out of scope.
bool canOpen(const std::string& path) {
    std::ifstream in;
    return Misc::openReadableFile(in, path);
}

}  // namespace

GlobalShaderManager::GlobalShaderManager() : currentBuild(0), uniforms(this) {}

GlobalShaderManager::~GlobalShaderManager() {}

bool GlobalShaderManager::loadShaderList(const std::string& path) {
    std::ifstream in;
    // Only a list that cannot be opened fails; a malformed list just stops the reading and still
    // returns true.
    Misc::openReadableFile(in, path);
    if (!in) return false;
    std::string directory = Misc::directoryOfPath(path);
    while (true) {
        std::string name;
        std::string fragmentFile;
        std::string vertexFile;
        // Reading stops at end of file, at an empty name, or at a name lacking its two file names;
        // profiles already added stay.
        if (!Misc::readBracedString(in, name) || name.empty()) break;
        if (!Misc::readBracedString(in, fragmentFile) || !Misc::readBracedString(in, vertexFile)) break;
        // File names are relative to the list's directory. A profile that fails is skipped
        // silently, and reading continues with the next.
        addProfile(name, Misc::joinPath(directory, fragmentFile), Misc::joinPath(directory, vertexFile));
    }
    return true;
}

bool GlobalShaderManager::addProfile(const std::string& name, const std::string& fragmentPath,
                                     const std::string& vertexPath) {
    // A duplicate name is rejected before any file is checked, so the first profile of a name
    // wins.
    if (profiles.contains(name)) return false;
    if (!canOpen(fragmentPath) || !canOpen(vertexPath)) return false;
    std::shared_ptr<ShaderProfile> profile = std::make_shared<ShaderProfile>(name, fragmentPath, vertexPath);
    // A profile whose program did not build is not stored.
    if (!profile->hasProgram()) return false;
    return profiles.add(name, profile);
}

bool GlobalShaderManager::hasProfile(const std::string& name) const { return profiles.contains(name); }

std::shared_ptr<ShaderProfile> GlobalShaderManager::getProfile(const std::string& name) const {
    return profiles.get(name);
}

bool GlobalShaderManager::useShader(const std::string& name) {
    // After a context rebuild the current profile holds a new program that
    // is not in use yet, so only an unchanged build may skip the GL call.
    // A program of the shader built for its texture layers counts as the
    // shader.
    if (current && current->getName() == name && current->hasProgram() &&
        current->getBuildCount() == currentBuild) {
        return true;
    }
    // unuse also drops the family, so a failed lookup leaves no shader in use.
    unuse();
    std::shared_ptr<ShaderProfile> profile = profiles.get(name);
    if (!profile || !profile->hasProgram()) return false;
    current = profile;
    // useTextureLayers picks variants from the family, which stays set even after current moves to
    // a variant.
    family = profile;
    currentBuild = profile->getBuildCount();
    glUseProgram(profile->getProgram());
    return true;
}

void GlobalShaderManager::unuse() {
    glUseProgram(0);
    current.reset();
    family.reset();
}

void GlobalShaderManager::useTextureLayers(const int* enabled) {
    // Does nothing unless useShader has succeeded. enabled must hold textureLayerCount entries.
    if (!current || !family || !enabled) return;
    int layers = 0;
    for (int layer = 0; layer < ShaderProfile::textureLayerCount; ++layer) {
        // Each nonzero entry sets its bit: entries 1, 0, 1 for the first three layers, with any
        // others 0, give layers 5.
        if (enabled[layer] != 0) layers |= 1 << layer;
    }
    std::shared_ptr<ShaderProfile> program = family->getTextureLayerVariant(layers);
    // If there is no variant for that mask, the family's own program is used.
    if (!program) program = family;
    // glUseProgram is called only when the program changes, and bringUpToFamily follows it so that
    // it acts on the new program in use.
    if (program != current && program->hasProgram()) {
        current = program;
        currentBuild = program->getBuildCount();
        glUseProgram(program->getProgram());
        uniforms.bringUpToFamily();
    }
    // The enabled array is sent on every call, whether or not the program switched.
    uniforms.setUniformIntArray(textureEnabledUniform, enabled, ShaderProfile::textureLayerCount);
}

std::string GlobalShaderManager::getCurrentShaderName() const {
    // Empty when no shader is in use.
    return current ? current->getName() : std::string();
}

}  // namespace Shader
}  // namespace Project
