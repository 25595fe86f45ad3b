/*
 * Grows a bounding object from another shape's characteristic points. It reads a convex polygon
 * kind's vertices or a segment's two ends where it can, and otherwise falls back on the four
 * corners of the shape's aligned bounds.
 */
#include "geometry/spatial/BoundingObject2D.h"

#include <cstdint>

#include "geometry/spatial/BaseConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

void BoundingObject2D::setToBoundsOf(const SpatialObject2D& shape) {
    // Starting from a point the shape owns means that the first includePoint cannot stretch the
    // object towards an unrelated old extent.
    setToPoint(shape.getPosition());
    includeBounds(shape);
}

void BoundingObject2D::includeBounds(const SpatialObject2D& shape) {
    const SpatialType type = shape.getType();
    // The type code is checked before the cast. If the cast fails, the code falls through to the
    // later checks and ends at the bounds corners.
    if (isConvexPolygonType(type)) {
        if (const BaseConvexPolygon2D* polygon = dynamic_cast<const BaseConvexPolygon2D*>(&shape)) {
            // These are the traversal vertices, so a box contributes its four corners rather than
            // the two it is edited by.
            const VertexSequence& vertices = *polygon;
            for (std::uint32_t i = 0; i < vertices.getVertexCount(); ++i) includePoint(vertices.getVertex(i));
            return;
        }
    }
    if (type == TypeVertex) {
        includePoint(shape.getCenter());
        return;
    }
    if (type == TypeLineSegment) {
        if (const LineSegment2D* segment = dynamic_cast<const LineSegment2D*>(&shape)) {
            includePoint(segment->getStart());
            includePoint(segment->getEnd());
            return;
        }
    }
    includePoint(Vector2(shape.getMinX(), shape.getMinY()));
    includePoint(Vector2(shape.getMaxX(), shape.getMinY()));
    includePoint(Vector2(shape.getMaxX(), shape.getMaxY()));
    includePoint(Vector2(shape.getMinX(), shape.getMaxY()));
}

}  // namespace Spatial
}  // namespace Project
