#pragma once

#include <memory>

#include "foundation/container/List.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/spatial/SpatialContainer2D.h"

namespace Project {
namespace Collision {

// The shape filters of a collision query, each applying to a mask of layers,
// in the order they were added.
class CollisionFilterList {
public:
    struct MaskedFilter {
        LayerSet mask;
        std::shared_ptr<Spatial::SpatialFilter> filter;
    };

    CollisionFilterList();
    // One filter for every layer.
    explicit CollisionFilterList(const std::shared_ptr<Spatial::SpatialFilter>& filter);

    // For every layer.
    void addFilter(const std::shared_ptr<Spatial::SpatialFilter>& filter);
    void addMaskedFilter(LayerSet mask, const std::shared_ptr<Spatial::SpatialFilter>& filter);
    bool isEmpty() const;

    // The filter a query applies on layer: empty when the list is (no
    // filtering at all); otherwise one that accepts a shape when every filter
    // whose mask holds the layer does, which accepts everything when none
    // does.
    std::shared_ptr<Spatial::SpatialFilter> getLayerFilter(CollisionLayer layer) const;

private:
    Container::List<MaskedFilter> filters;
};

}  // namespace Collision
}  // namespace Project
