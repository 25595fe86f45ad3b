/*
 * Supplies a renderable's default visibility, filing and origin, read from its render state or
 * fixed; subclasses override the virtual getters to change where submit files them.
 */
#include "graphics/render/BaseRenderable.h"

#include "graphics/render/RenderRegistryInterface.h"

namespace Project {
namespace Render {

BaseRenderable::BaseRenderable() : state() {}

BaseRenderable::~BaseRenderable() {}

// The registry is not consulted here; only the render state's flag counts.
bool BaseRenderable::isVisible(RenderRegistryInterface& registry) { return state.isVisible(); }

void BaseRenderable::submit(RenderRegistryInterface& registry) { registry.add(*this, getLayer()); }

double BaseRenderable::getDepth() const { return state.getDepth(); }

RenderState::Layer BaseRenderable::getLayer() const { return state.getLayer(); }

bool BaseRenderable::isOriginEditable() const { return false; }

Math::Vector2 BaseRenderable::getOrigin() const { return Math::Vector2(); }

}  // namespace Render
}  // namespace Project
