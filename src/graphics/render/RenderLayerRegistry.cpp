#include "graphics/render/RenderLayerRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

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

// The end of the run of entries in depth order that starts at first.
std::size_t runEnd(const RenderLayerRegistry::Layer& entries, std::size_t first) {
    std::size_t end = first + 1;
    while (end < entries.size() && !itemShallower(entries[end], entries[end - 1])) ++end;
    return end;
}

// Puts the entries in depth order, equal depths in their present order, by
// merging the runs that are already in order: a frame files a few long runs
// (each kind of renderable at its own depth), so this takes a pass or two
// over them. scratch keeps its storage, so sorting allocates nothing once
// both have grown to the frame's size.
void mergeRuns(RenderLayerRegistry::Layer& entries, RenderLayerRegistry::Layer& scratch) {
    for (;;) {
        const std::size_t count = entries.size();
        if (count == 0 || runEnd(entries, 0) == count) {
            scratch.clear();  // only entries moved from are left in it
            return;
        }
        scratch.clear();
        std::size_t first = 0;
        while (first < count) {
            const std::size_t middle = runEnd(entries, first);
            const std::size_t last = middle < count ? runEnd(entries, middle) : count;
            std::size_t left = first;
            std::size_t right = middle;
            // On equal depths the left run goes first: the merge is stable.
            while (left < middle && right < last) {
                if (itemShallower(entries[right], entries[left])) {
                    scratch.push_back(std::move(entries[right++]));
                } else {
                    scratch.push_back(std::move(entries[left++]));
                }
            }
            while (left < middle) scratch.push_back(std::move(entries[left++]));
            while (right < last) scratch.push_back(std::move(entries[right++]));
            first = last;
        }
        entries.swap(scratch);
    }
}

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
    shares.clear();
}

bool RenderLayerRegistry::takeShare(const void* key, std::uint32_t most) {
    for (auto& share : shares) {
        if (share.first != key) continue;
        if (share.second >= most) return false;
        ++share.second;
        return true;
    }
    if (most == 0) return false;
    shares.emplace_back(key, 1u);
    return true;
}

const RenderLayerRegistry::Layer& RenderLayerRegistry::getLayer(RenderState::Layer layer) const {
    static const Layer empty;
    if (!isLayer(layer)) return empty;
    if (unsorted[layer]) {
        mergeRuns(layers[layer], scratch);
        unsorted[layer] = false;
    }
    return layers[layer];
}

}  // namespace Render
}  // namespace Project
