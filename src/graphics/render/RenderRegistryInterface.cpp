/*
 * Forwards each call unchanged to the registry it was built with. Renderables can file themselves,
 * read layer objects and take shares through it, but cannot clear or read the layers.
 */
#include "graphics/render/RenderRegistryInterface.h"

#include "graphics/render/RenderLayerRegistry.h"

namespace Project {
namespace Render {

RenderRegistryInterface::RenderRegistryInterface(RenderLayerRegistry* registry) : registry(registry) {}

// Only the plain-pointer add is forwarded, so the registry does not keep a renderable filed here
// alive.
void RenderRegistryInterface::add(BaseRenderable& renderable, RenderState::Layer layer) {
    registry->add(renderable, layer);
}

bool RenderRegistryInterface::hasLayerObject(RenderState::Layer layer) const {
    return registry->hasLayerObject(layer);
}

std::shared_ptr<const Spatial::SpatialObject2D> RenderRegistryInterface::getLayerObject(RenderState::Layer layer) const {
    return registry->getLayerObject(layer);
}

bool RenderRegistryInterface::takeShare(const void* key, std::uint32_t most) { return registry->takeShare(key, most); }

}  // namespace Render
}  // namespace Project
