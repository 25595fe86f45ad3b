/*
 * Carries drawing code's uniform and attribute writes to whichever profile the manager has in use.
 * Each uniform write is recorded as intended on the profile made current by name, then skipped
 * when the program already holds the same bits. bringUpToFamily replays the intended values onto a
 * layer program once it is put in use.
 */
#include "graphics/shader/UniformInterface.h"

#include <GL/glew.h>

#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/shader/ShaderProfile.h"
#include "graphics/shader/UniformValue.h"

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

// The intended value is stored before the location check. A value set while a layer program
// lacking that uniform is in use still reaches the other layer programs later. Setting lightRadius
// to 2.0 twice uploads only once.
void UniformInterface::setUniform(int slot, const UniformValue& value) {
    ShaderProfile* profile = manager->getCurrentShader();
    if (!profile || !profile->hasProgram()) return;
    ShaderProfile* family = manager->getCurrentFamily();
    if (family) family->setIntended(slot, value);
    // An unset value marks the program's contents as unknown, so the next real value is always
    // uploaded.
    if (!value.isSet()) {
        profile->setUploaded(slot, value);
        return;
    }
    const GLint location = profile->getUniformLocation(slot);
    if (location < 0 || profile->getUploaded(slot) == value) return;
    value.upload(location);
    profile->setUploaded(slot, value);
}

void UniformInterface::setUniformInt(int slot, int value) { setUniform(slot, UniformValue::ofInt(value)); }

// For 6 ints, which is more than maxCount (4), the slot's intended and uploaded values both become
// unknown. The array is then sent directly, so a later short array is never wrongly skipped.
void UniformInterface::setUniformIntArray(int slot, const int* values, int count) {
    if (!values || count <= 0) return;
    if (count <= UniformValue::maxCount) {
        setUniform(slot, UniformValue::ofIntArray(values, count));
        return;
    }
    setUniform(slot, UniformValue());  // not kept: what the program holds is unknown
    GLint location = getUniformLocation(slot);
    if (location >= 0) glUniform1iv(location, count, values);
}

void UniformInterface::setUniformVector2(int slot, const Math::Vector2& value) {
    // The components are narrowed to float whatever type Vector2 stores.
    setUniform(slot, UniformValue::ofVector2(static_cast<float>(value.x()), static_cast<float>(value.y())));
}

void UniformInterface::setUniformColor(int slot, const OpenGL::Color& value) {
    setUniform(slot, UniformValue::ofVector4(value.data()));
}

void UniformInterface::setUniformFloat(int slot, float value) { setUniform(slot, UniformValue::ofFloat(value)); }

// Attribute values are not cached, so each call reaches GL when the location is valid.
void UniformInterface::setAttributeColor(int slot, const OpenGL::Color& value) {
    GLint location = getAttributeLocation(slot);
    if (location >= 0) glVertexAttrib4fv(static_cast<GLuint>(location), value.data());
}

// Slots with no intended value are left untouched, and so keep whatever the program already holds.
void UniformInterface::bringUpToFamily() {
    ShaderProfile* profile = manager->getCurrentShader();
    ShaderProfile* family = manager->getCurrentFamily();
    if (!profile || !family || !profile->hasProgram()) return;
    for (int slot = 0; slot < uniformSlotCount; ++slot) {
        const UniformValue& value = family->getIntended(slot);
        const GLint location = profile->getUniformLocation(slot);
        if (location < 0 || !value.isSet() || profile->getUploaded(slot) == value) continue;
        value.upload(location);
        profile->setUploaded(slot, value);
    }
}

}  // namespace Shader
}  // namespace Project
