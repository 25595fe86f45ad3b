/*
 * Sends per-draw colours, shader attribute colours and texture bindings to OpenGL and the current
 * shader program. Plain colours go through applyColor to GL. Attribute colours go through the
 * shader manager's uniform interface and are cached by attribute location. Repeating a value that
 * was already sent costs no call. The current colour and the glow factor act as multipliers for
 * later colour and glow calls. forgetSentState drops the cache, so that the next value of each
 * kind is sent again.
 */
#include "graphics/render/RenderingInterface.h"

#include <GL/glew.h>

#include <typeinfo>

#include "graphics/opengl/ColorGL.h"
#include "graphics/shader/GlobalShaderManager.h"
#include "graphics/shader/ShaderSlots.h"
#include "graphics/texture/TexturePack.h"

namespace Project {
namespace Render {

namespace {

// Texture units 0 to 2, one per pack layer; unbind and bindTexture touch only these units.
const int textureUnitCount = 3;

// The shader manager when a program is in use, else null: every upload is
// skipped then.
Shader::GlobalShaderManager* currentShaderManager() {
    Shader::GlobalShaderManager* manager = Shader::GlobalShaderManager::getInstance();
    return manager && manager->hasCurrentShader() ? manager : nullptr;
}

// Exactly equal, unlike Color's own comparison at 8 bits a component.
bool sameColor(const OpenGL::Color& a, const OpenGL::Color& b) {
    for (int i = 0; i < 4; ++i) {
        // Compares the four components exactly, so two colours that round to the same bytes still
        // count as different and are resent.
        if (a.data()[i] != b.data()[i]) return false;
    }
    return true;
}

}  // namespace

RenderingInterface::RenderingInterface()
    : viewRegion(nullptr), pixelsPerWorldUnit(1.0), currentColor(), specularFactor(), glowFactor() {
    // Starts with nothing cached, so the first colour and the first value of each tracked
    // attribute are sent.
    forgetSentState();
}

RenderingInterface::~RenderingInterface() {}

void RenderingInterface::forgetSentState() {
    colorSent = false;
    for (bool& sent : attributeSent) sent = false;
}

void RenderingInterface::sendColor(const OpenGL::Color& color) {
    if (colorSent && sameColor(color, sentColor)) return;
    OpenGL::applyColor(color);
    sentColor = color;
    colorSent = true;
}

// The values are those of the attribute index, whichever program is in use,
// so they are remembered by index rather than by slot.
void RenderingInterface::sendAttribute(int slot, const OpenGL::Color& color) {
    Shader::GlobalShaderManager* manager = currentShaderManager();
    if (!manager) return;
    Shader::UniformInterface& uniforms = manager->getUniformInterface();
    const int index = uniforms.getAttributeLocation(slot);
    // A negative location means the program has no such attribute; nothing is sent or cached.
    if (index < 0) return;
    // Locations past the tracked range are not cached and are sent on every call.
    if (index < trackedAttributeCount) {
        if (attributeSent[index] && sameColor(color, sentAttributes[index])) return;
        attributeSent[index] = true;
        sentAttributes[index] = color;
    }
    uniforms.setAttributeColor(slot, color);
}

void RenderingInterface::setPixelsPerWorldUnit(double scale) {
    // Zero, negative and NaN scales all fail this test and leave the previous scale in place.
    if (scale > 0) pixelsPerWorldUnit = scale;
}

void RenderingInterface::unbind() {
    for (int unit = 0; unit < textureUnitCount; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    Shader::GlobalShaderManager* manager = currentShaderManager();
    if (!manager) return;
    const int disabled[textureUnitCount] = {0, 0, 0};
    // Once their textures are unbound, all three layers are also switched off in the shader.
    manager->useTextureLayers(disabled);
}

bool RenderingInterface::bindTexture(Texture::TextureObject& texture) {
    Shader::GlobalShaderManager* manager = currentShaderManager();
    // Without a program, any texture, pack or not, is bound as a single texture on unit 0.
    if (!manager) {
        glActiveTexture(GL_TEXTURE0);
        texture.bind(GL_TEXTURE_2D);
        return true;
    }
    Shader::UniformInterface& uniforms = manager->getUniformInterface();
    int enabled[textureUnitCount] = {0, 0, 0};
    // Only a pack itself knows its layers; a type derived from it draws as
    // one texture.
    if (typeid(texture) == typeid(Texture::TexturePack)) {
        Texture::TexturePack& pack = static_cast<Texture::TexturePack&>(texture);
        for (int layer = 0; layer < textureUnitCount; ++layer) {
            glActiveTexture(GL_TEXTURE0 + layer);
            // Each pack layer that binds gets its unit enabled and its sampler set to the unit of
            // the same number. A layer that fails to bind leaves its unit disabled.
            if (pack.bindLayer(layer, GL_TEXTURE_2D)) {
                enabled[layer] = 1;
                uniforms.setUniformInt(Shader::samplerSlotForLayer(layer), layer);
            }
        }
    } else {
        glActiveTexture(GL_TEXTURE0);
        if (texture.bind(GL_TEXTURE_2D)) {
            enabled[0] = 1;
            uniforms.setUniformInt(Shader::colorMapUniform, 0);
        }
    }
    manager->useTextureLayers(enabled);
    return true;
}

void RenderingInterface::setCurrentColor(const OpenGL::Color& color) {
    currentColor = color;
    sendColor(color);
}

// Sends the given colour scaled by the current colour from setCurrentColor.
void RenderingInterface::applyColor(const OpenGL::Color& color) { sendColor(currentColor * color); }

void RenderingInterface::applyColorPack(const OpenGL::ColorPack& pack) {
    applyColor(pack.getMainColor());
    applyGlowFactor(pack.getGlowFactor());
}

void RenderingInterface::applyGlowFactor(const OpenGL::Color& color) {
    // Scaled by the glow factor from setGlowFactor, whereas setGlowFactor itself sends the
    // unscaled factor.
    sendAttribute(Shader::glowFactorAttribute, glowFactor * color);
}

void RenderingInterface::applyLightingColors(const OpenGL::LightingColors& colors) {
    sendAttribute(Shader::specularColorAttribute, colors.getSpecularColor());
    sendAttribute(Shader::glowColorAttribute, colors.getGlowColor());
}

void RenderingInterface::setSpecularFactor(const OpenGL::Color& color) {
    specularFactor = color;
    sendAttribute(Shader::specularFactorAttribute, color);
}

void RenderingInterface::setGlowFactor(const OpenGL::Color& color) {
    glowFactor = color;
    sendAttribute(Shader::glowFactorAttribute, color);
}

void RenderingInterface::setVertexSpecularColor(const OpenGL::Color& color) {
    sendAttribute(Shader::specularColorAttribute, color);
}

void RenderingInterface::setVertexGlowColor(const OpenGL::Color& color) {
    sendAttribute(Shader::glowColorAttribute, color);
}

}  // namespace Render
}  // namespace Project
