#include "graphics/shader/UniformInterface.h"

#include <GL/glew.h>

#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/shader/ShaderProfile.h"

namespace Project {
namespace Shader {

UniformInterface::UniformInterface(GlobalShaderManager* manager) : manager(manager) {}

int32_t UniformInterface::getUniformLocation(int slot) const {
    const ShaderProfile* profile = manager->getCurrentShader();
    return profile && profile->hasProgram() ? profile->getUniformLocation(slot) : -1;
}

int32_t UniformInterface::getAttributeLocation(int slot) const {
    const ShaderProfile* profile = manager->getCurrentShader();
    return profile && profile->hasProgram() ? profile->getAttributeLocation(slot) : -1;
}

void UniformInterface::setUniformInt(int slot, int value) {
    GLint location = getUniformLocation(slot);
    if (location >= 0) glUniform1i(location, value);
}

void UniformInterface::setUniformIntArray(int slot, const int* values, int count) {
    GLint location = getUniformLocation(slot);
    if (location >= 0 && values && count > 0) glUniform1iv(location, count, values);
}

void UniformInterface::setUniformVector2(int slot, const Math::Vector2& value) {
    GLint location = getUniformLocation(slot);
    if (location >= 0) glUniform2f(location, static_cast<GLfloat>(value.x()), static_cast<GLfloat>(value.y()));
}

void UniformInterface::setUniformColor(int slot, const OpenGL::Color& value) {
    GLint location = getUniformLocation(slot);
    if (location >= 0) glUniform4fv(location, 1, value.data());
}

void UniformInterface::setUniformFloat(int slot, float value) {
    GLint location = getUniformLocation(slot);
    if (location >= 0) glUniform1f(location, value);
}

void UniformInterface::setAttributeColor(int slot, const OpenGL::Color& value) {
    GLint location = getAttributeLocation(slot);
    if (location >= 0) glVertexAttrib4fv(static_cast<GLuint>(location), value.data());
}

}  // namespace Shader
}  // namespace Project
