#pragma once

// The axis-aligned bounds by which the space-partition trees file a shape, as
// plain numbers, and the tests the trees prune with; overlaps is also the
// test of BoundsOverlap everywhere. A value type with its helpers, kept
// together.

#include "foundation/math/Ray2D.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Spatial {

class SpatialObject2D;

struct FiledBounds {
    double minX;
    double minY;
    double maxX;
    double maxY;

    static FiledBounds of(const SpatialObject2D& shape);

    // Axis 0 x, any other y.
    double min(int axis) const { return axis == 0 ? minX : minY; }
    double max(int axis) const { return axis == 0 ? maxX : maxY; }
    // Edges count in both tests.
    bool overlaps(const FiledBounds& other) const {
        return minX <= other.maxX && maxX >= other.minX && minY <= other.maxY && maxY >= other.minY;
    }
    bool contains(const FiledBounds& other) const {
        return minX <= other.minX && minY <= other.minY && maxX >= other.maxX && maxY >= other.maxY;
    }
};

// Pruning compares numbers computed differently from the shapes' own tests;
// this much slack (relative) makes sure nothing is skipped that a shape's own
// test would find exactly at the limit. It only costs a visit now and then.
constexpr double pruningSlack = 1e-9;

// Whether the ray, within its parameter range, passes through the bounds;
// entry is the first parameter at which it does. Unlike a box's own ray cast
// this also counts parameters behind the origin when the ray has no minimum,
// as the shapes' ray casts do.
bool rayEntersBounds(const Math::Ray2D& ray, const FiledBounds& bounds, double* entry);
// 0 inside.
double squaredDistanceToBounds(const Math::Vector2& point, const FiledBounds& bounds);

}  // namespace Spatial
}  // namespace Project
