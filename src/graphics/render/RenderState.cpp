/*
 * Holds a renderable's drawing state and copies it deeply: copying or assigning gives each copy
 * its own colour override instead of sharing one. Choosing the light layer also switches the
 * blending to additive.
 */
#include "graphics/render/RenderState.h"

#include <GL/glew.h>

namespace Project {
namespace Render {

RenderState::RenderState()
    : colors(),
      glowColor(),
      colorOverride(),
      depth(0),
      layer(renderLayer),
      visible(true),
      blendSource(GL_SRC_ALPHA),
      blendDestination(GL_ONE_MINUS_SRC_ALPHA) {
    // The default glow colour comes from resetGlowColor alone, not from the initialiser list.
    resetGlowColor();
}

RenderState::RenderState(const RenderState& other)
    : colors(other.colors),
      glowColor(other.glowColor),
      colorOverride(other.colorOverride ? new OpenGL::Color(*other.colorOverride) : nullptr),
      depth(other.depth),
      layer(other.layer),
      visible(other.visible),
      blendSource(other.blendSource),
      blendDestination(other.blendDestination) {}

RenderState& RenderState::operator=(const RenderState& other) {
    if (this == &other) return *this;
    colors = other.colors;
    glowColor = other.glowColor;
    // A fresh copy of the other state's override, or none; reset frees the old override.
    colorOverride.reset(other.colorOverride ? new OpenGL::Color(*other.colorOverride) : nullptr);
    depth = other.depth;
    layer = other.layer;
    visible = other.visible;
    blendSource = other.blendSource;
    blendDestination = other.blendDestination;
    return *this;
}

void RenderState::setLayer(Layer value) {
    layer = value;
    // Only the light layer changes the blending. A state moved back to the render layer keeps
    // whatever factors it had, additive included.
    if (value == lightLayer) setAdditiveBlend();
}

void RenderState::setBlendFunc(int32_t source, int32_t destination) {
    blendSource = source;
    blendDestination = destination;
}

void RenderState::setNormalBlend() { setBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); }

void RenderState::setAdditiveBlend() { setBlendFunc(GL_SRC_ALPHA, GL_ONE); }

void RenderState::resetGlowColor() { glowColor = OpenGL::Color(0, 0, 0, 1); }

void RenderState::setColorOverride(const OpenGL::Color& color) { colorOverride.reset(new OpenGL::Color(color)); }

OpenGL::Color RenderState::getEffectiveColor() const {
    return colorOverride ? *colorOverride : colors.getMainColor();
}

}  // namespace Render
}  // namespace Project
