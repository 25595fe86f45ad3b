#include "graphics/render/RenderRegistryInterface.h"

#include "graphics/render/RenderLayerRegistry.h"

namespace Project {
namespace Render {

RenderRegistryInterface::RenderRegistryInterface(RenderLayerRegistry* registry) : registry(registry) {}

void RenderRegistryInterface::add(BaseRenderable& renderable, int32_t layer) { registry->add(renderable, layer); }

bool RenderRegistryInterface::hasLayerObject(int32_t layer) const { return registry->hasLayerObject(layer); }

std::shared_ptr<const Spatial::SpatialObject2D> RenderRegistryInterface::getLayerObject(int32_t layer) const {
    return registry->getLayerObject(layer);
}

}  // namespace Render
}  // namespace Project
