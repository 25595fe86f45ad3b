#pragma once

#include "foundation/math/Vector2.h"

namespace Project {
namespace Spatial {

class SpatialObject2D;

// A shape that can serve as a growing bounding volume: reset to a point or to
// another shape's bounds, then grown to include points and bounds. The aligned
// box, the oriented box and the circle are bounding objects.
//
// A mix-in without data; shapes are never deleted through it.
class BoundingObject2D {
public:
    // The object becomes the single point.
    virtual void setToPoint(const Math::Vector2& point) = 0;
    // By default setToPoint(the shape's position), then includeBounds(shape).
    virtual void setToBoundsOf(const SpatialObject2D& shape);
    virtual void includePoint(const Math::Vector2& point) = 0;
    // By default includePoint of the shape's characteristic points: the
    // vertices of a convex polygon kind, a vertex's point, a segment's two
    // ends, and the four corners of the bounds of any other kind.
    virtual void includeBounds(const SpatialObject2D& shape);
    // Enlarges the object by amount (each kind says how).
    virtual void grow(double amount) = 0;

protected:
    ~BoundingObject2D() = default;
};

}  // namespace Spatial
}  // namespace Project
