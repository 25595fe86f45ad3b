#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "graphics/render/RenderRegistryInterface.h"
#include "graphics/render/RenderState.h"

namespace Project {
namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace Render {

class BaseRenderable;

// One frame's renderables, filed by depth into the render layer (0) and the
// light layer (1), for the lighting pass to draw. Each layer may have a
// layer object: the region of the world seen in that layer, against which
// the world and the renderables cull.
//
// The registry keeps plain pointers and never keeps a renderable alive: it
// is filled and emptied within one rendered frame, and must be emptied
// before its renderables can go away.
class RenderLayerRegistry {
public:
    enum { layerCount = 2 };

    // A filed renderable, by plain pointer or by shared reference.
    class Entry {
    public:
        explicit Entry(BaseRenderable* renderable);
        explicit Entry(const std::shared_ptr<BaseRenderable>& renderable);
        // The plain pointer when set, else the shared one.
        BaseRenderable* get() const;

    private:
        BaseRenderable* plain;
        std::shared_ptr<BaseRenderable> shared;
    };

    // Ascending depth; entries of equal depth in the order they were filed.
    // A vector rather than a map: it is filled and emptied every frame, and
    // keeps its storage from one frame to the next instead of allocating a
    // node per renderable.
    typedef std::vector<std::pair<double, Entry>> Layer;

    // The order of depths in a layer: ascending, with a depth that is not a
    // number (a level may give one) after every other.
    static bool isShallower(double a, double b);
    // The first entry deeper than depth, and the first not shallower.
    static Layer::const_iterator upperBound(const Layer& layer, double depth);
    static Layer::const_iterator lowerBound(const Layer& layer, double depth);

    // Two empty layers, no layer objects.
    RenderLayerRegistry();
    RenderLayerRegistry(const RenderLayerRegistry&) = delete;
    RenderLayerRegistry& operator=(const RenderLayerRegistry&) = delete;

    // Files the renderable under its depth (getDepth, read now), after the
    // entries of equal depth. Nothing for a layer other than 0 and 1.
    void add(BaseRenderable& renderable, RenderState::Layer layer);
    // The same, keeping the renderable alive until the layers are cleared.
    void add(const std::shared_ptr<BaseRenderable>& renderable, RenderState::Layer layer);

    bool hasLayerObject(RenderState::Layer layer) const;
    // Empty when none, or for a layer other than 0 and 1.
    std::shared_ptr<const Spatial::SpatialObject2D> getLayerObject(RenderState::Layer layer) const;
    // Both layers see the same region.
    void setLayerObjects(const std::shared_ptr<const Spatial::SpatialObject2D>& object);
    void clearLayerObjects();

    // Empties both layers, and sets every share back to none taken; they
    // keep their storage for the next frame.
    void clearLayers();
    // Takes one of the most shares of the frame filed under key: false
    // once that many were taken since the layers were last emptied. Kinds
    // of renderable that can crowd a view (thousands of glows in one place)
    // take one each as they are filed, and the rest of them stay out of
    // the frame.
    bool takeShare(const void* key, std::uint32_t most);
    // Layer 0 or 1; any other index gives an empty layer.
    const Layer& getLayer(RenderState::Layer layer) const;

    // The object handed to renderables while they are offered.
    RenderRegistryInterface& getInterface() { return registryInterface; }

private:
    static bool isLayer(RenderState::Layer layer) {
        return layer == RenderState::renderLayer || layer == RenderState::lightLayer;
    }

    void file(RenderState::Layer layer, double depth, Entry entry);

    // Filing appends; a layer is put in order the first time it is read
    // after an entry came out of order (most are filed in order already).
    mutable Layer layers[layerCount];
    mutable bool unsorted[layerCount];
    // Where sorting moves the entries; kept so that it allocates only while
    // the layers grow.
    mutable Layer scratch;
    std::shared_ptr<const Spatial::SpatialObject2D> layerObjects[layerCount];
    // The shares taken this frame, by key; a few keys at most.
    std::vector<std::pair<const void*, std::uint32_t>> shares;
    RenderRegistryInterface registryInterface;
};

}  // namespace Render
}  // namespace Project
