#include "graphics/render/RenderLayerRegistry.h"

#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace Render {

RenderLayerRegistry::Entry::Entry(BaseRenderable* renderable) : plain(renderable), shared() {}

RenderLayerRegistry::Entry::Entry(const std::shared_ptr<BaseRenderable>& renderable)
    : plain(nullptr), shared(renderable) {}

BaseRenderable* RenderLayerRegistry::Entry::get() const { return plain ? plain : shared.get(); }

RenderLayerRegistry::RenderLayerRegistry() : registryInterface(this) {}

void RenderLayerRegistry::add(BaseRenderable& renderable, RenderState::Layer layer) {
    if (!isLayer(layer)) return;
    // A multimap inserts an equal key after the existing ones.
    layers[layer].emplace(renderable.getDepth(), Entry(&renderable));
}

void RenderLayerRegistry::add(const std::shared_ptr<BaseRenderable>& renderable, RenderState::Layer layer) {
    if (!renderable || !isLayer(layer)) return;
    layers[layer].emplace(renderable->getDepth(), Entry(renderable));
}

bool RenderLayerRegistry::hasLayerObject(RenderState::Layer layer) const {
    return isLayer(layer) && layerObjects[layer] != nullptr;
}

std::shared_ptr<const Spatial::SpatialObject2D> RenderLayerRegistry::getLayerObject(RenderState::Layer layer) const {
    return isLayer(layer) ? layerObjects[layer] : nullptr;
}

void RenderLayerRegistry::setLayerObjects(const std::shared_ptr<const Spatial::SpatialObject2D>& object) {
    for (int32_t layer = 0; layer < layerCount; ++layer) layerObjects[layer] = object;
}

void RenderLayerRegistry::clearLayerObjects() {
    for (int32_t layer = 0; layer < layerCount; ++layer) layerObjects[layer].reset();
}

void RenderLayerRegistry::clearLayers() {
    for (int32_t layer = 0; layer < layerCount; ++layer) layers[layer].clear();
}

const RenderLayerRegistry::Layer& RenderLayerRegistry::getLayer(RenderState::Layer layer) const {
    static const Layer empty;
    return isLayer(layer) ? layers[layer] : empty;
}

}  // namespace Render
}  // namespace Project
