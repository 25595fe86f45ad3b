/*
 * Maps a spatial type code to a newly allocated shape in a fixed starting form, or to an empty
 * pointer when the code has no case below.
 */
#include "level/map/SpatialObjectFactory.h"

#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/SubdivisionCurve2D.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"

namespace Project {
namespace Map {

std::unique_ptr<Spatial::SpatialObject2D> createSpatialObject(int typeCode) {
    using Math::Vector2;
    // The one anchor point shared by most shapes below, so each new shape starts at the same
    // place.
    const Vector2 origin;
    switch (typeCode) {
        case Spatial::TypeVertex:
            return std::make_unique<Spatial::Vertex2D>(origin);
        case Spatial::TypeLineSegment:
            // The segment's second end lies one unit along x, which gives it length 1 instead of
            // collapsing to a point.
            return std::make_unique<Spatial::LineSegment2D>(origin, Vector2(1.0, 0.0));
        case Spatial::TypeCircle:
            return std::make_unique<Spatial::Circle>(origin, 1.0);
        case Spatial::TypeAlignedBox:
            // Both corners are the same point, so the box starts with no extent until its corners
            // are moved.
            return std::make_unique<Spatial::AlignedBox2D>(origin, origin);
        case Spatial::TypeOrientedBox:
            return std::make_unique<Spatial::OrientedBox2D>(1.0, 1.0, origin, Vector2(1.0, 0.0));
        case Spatial::TypeTriangle:
            // All three corners coincide, so the triangle starts degenerate, with zero area.
            return std::make_unique<Spatial::Triangle2D>(origin, origin, origin);
        case Spatial::TypePolygon:
            return std::make_unique<Spatial::ConvexPolygon2D>();
        case Spatial::TypeLineStrip:
            // The false argument makes the strip open, so no closing segment joins its last point
            // back to its first.
            return std::make_unique<Spatial::LineStrip2D>(false);
        case Spatial::TypeCurve:
            return std::make_unique<Spatial::SubdivisionCurve2D>();
        case Spatial::TypeComposite:
            return std::make_unique<Spatial::CompositeObject2D>();
        default:
            // Any code without a case lands here; callers must check for the empty pointer before
            // using the result.
            return std::unique_ptr<Spatial::SpatialObject2D>();
    }
}

}  // namespace Map
}  // namespace Project
