#pragma once

#include <cstdint>
#include <memory>

#include "graphics/render/RenderState.h"

namespace Project {
namespace Spatial {
class SpatialObject2D;
}  // namespace Spatial

namespace Render {

class BaseRenderable;
class RenderLayerRegistry;

// What renderables see of the layer registry while they are offered to it:
// they file themselves with add and may cull against the layer objects.
class RenderRegistryInterface {
public:
    // registry: not owned, outlives this.
    explicit RenderRegistryInterface(RenderLayerRegistry* registry);

    // Files the renderable under its current depth; layers other than 0 and
    // 1 are drawn by no pass and are not filed.
    void add(BaseRenderable& renderable, RenderState::Layer layer);
    bool hasLayerObject(RenderState::Layer layer) const;
    // Empty when the layer has none.
    std::shared_ptr<const Spatial::SpatialObject2D> getLayerObject(RenderState::Layer layer) const;
    // RenderLayerRegistry::takeShare.
    bool takeShare(const void* key, std::uint32_t most);

private:
    RenderLayerRegistry* registry;
};

}  // namespace Render
}  // namespace Project
