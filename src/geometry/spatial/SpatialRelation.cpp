/*
 * Turns a relation code into the matching shape test; the reference overload only locks the held
 * shape and defers to the shape overload.
 */
#include "geometry/spatial/SpatialRelation.h"

#include "geometry/spatial/FiledBounds.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

bool spatialRelationHolds(const SpatialObject2D& held, const SpatialObject2D& query, SpatialRelation relation) {
    switch (relation) {
        case QueryContainsObject:
            // The query shape is the receiver of each test except ObjectContainsQuery, so the
            // argument order decides which shape must enclose which.
            return query.contains(held);
        case ObjectContainsQuery:
            return held.contains(query);
        case Intersects:
            return query.intersects(held);
        case BoundsOverlap:
            // Compares only the axis-aligned bounds of both shapes, so two shapes can match here
            // without touching.
            return FiledBounds::of(query).overlaps(FiledBounds::of(held));
        case QueryContainsCenter:
            return query.containsPoint(held.getCenter());
        case Any:
            return true;
        default:
            return false;
    }
}

bool spatialRelationHolds(const std::weak_ptr<SpatialObject2D>& held, const SpatialObject2D& query,
                          SpatialRelation relation) {
    // The lock keeps the shape alive for the whole test.
    std::shared_ptr<SpatialObject2D> shape = held.lock();
    return shape && spatialRelationHolds(*shape, query, relation);
}

}  // namespace Spatial
}  // namespace Project
