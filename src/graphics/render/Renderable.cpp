/*
 * Supplies the default visibility test, which accepts every renderable, and the wrapper that
 * submits only what passes it.
 */
#include "graphics/render/Renderable.h"

namespace Project {
namespace Render {

Renderable::~Renderable() {}

bool Renderable::isVisible(RenderRegistryInterface& registry) { return true; }

void Renderable::submitIfVisible(RenderRegistryInterface& registry) {
    if (isVisible(registry)) submit(registry);
}

}  // namespace Render
}  // namespace Project
