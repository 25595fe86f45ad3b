#include "graphics/shader/ShaderProfile.h"

#include <GL/glew.h>

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Shader {

namespace {

bool keepCompileOutput() {
    return Setting::findSetting("shader.compileoutput").getBool();
}

}  // namespace

ShaderProfile::ShaderProfile(const std::string& name, const std::string& fragmentPath, const std::string& vertexPath)
    : name(name), fragmentPath(fragmentPath), vertexPath(vertexPath), buildCount(0) {
    for (int i = 0; i < locationCount; ++i) locations[i] = -1;
    build();
}

ShaderProfile::~ShaderProfile() {}

bool ShaderProfile::build() {
    program.reset();
    ++buildCount;
    infoLog.clear();
    bool keepLog = keepCompileOutput();
    program = ShaderProgram::build(fragmentPath, vertexPath, keepLog ? &infoLog : nullptr);
    for (int i = 0; i < locationCount; ++i) locations[i] = -1;
    if (!program) return false;
    GLuint name = program->getProgram();
    for (int slot = 0; slot < uniformSlotCount; ++slot) {
        locations[slot] = glGetUniformLocation(name, uniformName(slot));
    }
    for (int slot = 0; slot < attributeSlotCount; ++slot) {
        locations[uniformSlotCount + slot] = glGetAttribLocation(name, attributeName(slot));
    }
    return true;
}

void ShaderProfile::releaseGLResources() { program.reset(); }

void ShaderProfile::recreateGLResources() { build(); }

uint32_t ShaderProfile::getProgram() const { return program ? program->getProgram() : 0; }

int32_t ShaderProfile::getLocation(int index) const {
    return index >= 0 && index < locationCount ? locations[index] : -1;
}

int32_t ShaderProfile::getUniformLocation(int slot) const {
    return slot >= 0 && slot < uniformSlotCount ? locations[slot] : -1;
}

int32_t ShaderProfile::getAttributeLocation(int slot) const {
    return slot >= 0 && slot < attributeSlotCount ? locations[uniformSlotCount + slot] : -1;
}

}  // namespace Shader
}  // namespace Project
