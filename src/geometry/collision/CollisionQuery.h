#pragma once

#include "geometry/collision/CollisionFilterList.h"
#include "geometry/collision/CollisionLayers.h"
#include "geometry/spatial/SpatialRelation.h"

namespace Project {
namespace Collision {

// What a query of a collision space asks for: the layers to search, the
// filters per layer and the spatial relation a shape must stand in to the
// query shape.
class CollisionQuery {
public:
    // No layers, no filters, relation Intersects.
    CollisionQuery();
    explicit CollisionQuery(LayerSet layers);

    LayerSet getLayers() const { return layers; }
    void setLayers(LayerSet newLayers) { layers = newLayers; }
    Spatial::SpatialRelation getRelation() const { return relation; }
    void setRelation(Spatial::SpatialRelation newRelation) { relation = newRelation; }
    CollisionFilterList& getFilters() { return filters; }
    const CollisionFilterList& getFilters() const { return filters; }

private:
    LayerSet layers;
    CollisionFilterList filters;
    Spatial::SpatialRelation relation;
};

}  // namespace Collision
}  // namespace Project
