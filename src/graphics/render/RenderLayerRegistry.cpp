#include "graphics/render/RenderLayerRegistry.h"

#include <algorithm>
#include <cmath>

#include "graphics/render/BaseRenderable.h"

namespace Project {
namespace Render {

RenderLayerRegistry::Entry::Entry(BaseRenderable* renderable) : plain(renderable), shared() {}

RenderLayerRegistry::Entry::Entry(const std::shared_ptr<BaseRenderable>& renderable)
    : plain(nullptr), shared(renderable) {}

BaseRenderable* RenderLayerRegistry::Entry::get() const { return plain ? plain : shared.get(); }

namespace {

typedef RenderLayerRegistry::Layer::value_type LayerItem;

bool itemShallower(const LayerItem& a, const LayerItem& b) { return RenderLayerRegistry::isShallower(a.first, b.first); }

}  // namespace

RenderLayerRegistry::RenderLayerRegistry() : registryInterface(this) {
    for (bool& flag : unsorted) flag = false;
}

bool RenderLayerRegistry::isShallower(double a, double b) {
    // Without a place for NaN the order would not be strict and sorting
    // could go wrong.
    if (std::isnan(a)) return false;
    return std::isnan(b) || a < b;
}

RenderLayerRegistry::Layer::const_iterator RenderLayerRegistry::upperBound(const Layer& layer, double depth) {
    return std::upper_bound(layer.begin(), layer.end(), depth,
                            [](double value, const LayerItem& item) { return isShallower(value, item.first); });
}

RenderLayerRegistry::Layer::const_iterator RenderLayerRegistry::lowerBound(const Layer& layer, double depth) {
    return std::lower_bound(layer.begin(), layer.end(), depth,
                            [](const LayerItem& item, double value) { return isShallower(item.first, value); });
}

void RenderLayerRegistry::file(RenderState::Layer layer, double depth, Entry entry) {
    Layer& entries = layers[layer];
    if (!entries.empty() && isShallower(depth, entries.back().first)) unsorted[layer] = true;
    entries.emplace_back(depth, std::move(entry));
}

void RenderLayerRegistry::add(BaseRenderable& renderable, RenderState::Layer layer) {
    if (!isLayer(layer)) return;
    file(layer, renderable.getDepth(), Entry(&renderable));
}

void RenderLayerRegistry::add(const std::shared_ptr<BaseRenderable>& renderable, RenderState::Layer layer) {
    if (!renderable || !isLayer(layer)) return;
    file(layer, renderable->getDepth(), Entry(renderable));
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
    for (int32_t layer = 0; layer < layerCount; ++layer) {
        layers[layer].clear();
        unsorted[layer] = false;
    }
}

const RenderLayerRegistry::Layer& RenderLayerRegistry::getLayer(RenderState::Layer layer) const {
    static const Layer empty;
    if (!isLayer(layer)) return empty;
    if (unsorted[layer]) {
        // Stable: entries of equal depth stay in the order they were filed.
        std::stable_sort(layers[layer].begin(), layers[layer].end(), itemShallower);
        unsorted[layer] = false;
    }
    return layers[layer];
}

}  // namespace Render
}  // namespace Project
