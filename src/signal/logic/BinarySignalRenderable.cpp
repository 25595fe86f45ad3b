/*
 * Chooses, at each submit, between an off and an on renderable by asking the display's input.
 */
#include "signal/logic/BinarySignalRenderable.h"

namespace Project {
namespace TWRender {

BinarySignalRenderable::BinarySignalRenderable() {}

BinarySignalRenderable::~BinarySignalRenderable() {}

bool BinarySignalRenderable::isVisible(Render::RenderRegistryInterface& registry) { return true; }

void BinarySignalRenderable::submit(Render::RenderRegistryInterface& registry) {
    // Asked afresh on every submit, so a change of input shows in the next frame's drawing. A
    // missing renderable for the current state draws nothing.
    const std::shared_ptr<Render::Renderable>& chosen = isSignalOn() ? onRenderable : offRenderable;
    if (chosen) chosen->submitIfVisible(registry);
}

}  // namespace TWRender
}  // namespace Project
