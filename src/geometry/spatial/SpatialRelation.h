#pragma once

// The relation codes of the spatial queries and the test behind them. The
// codes are shared by containers, collision spaces, renderables and tiles.

#include <memory>

namespace Project {
namespace Spatial {

class SpatialObject2D;

// How a held shape must stand to the query shape to match.
enum SpatialRelation : int {
    QueryContainsObject = 0,  // the query shape contains it
    ObjectContainsQuery = 1,  // it contains the query shape
    Intersects = 2,           // the query shape intersects it
    BoundsOverlap = 3,        // axis-aligned bounds overlap, edges included
    QueryContainsCenter = 4,  // the query shape contains its centre
    Any = 5                   // always
};

// Whether held stands in the relation to query; any other code matches
// nothing.
bool spatialRelationHolds(const SpatialObject2D& held, const SpatialObject2D& query, SpatialRelation relation);
// The same for a held reference; an expired one matches nothing.
bool spatialRelationHolds(const std::weak_ptr<SpatialObject2D>& held, const SpatialObject2D& query,
                          SpatialRelation relation);

}  // namespace Spatial
}  // namespace Project
