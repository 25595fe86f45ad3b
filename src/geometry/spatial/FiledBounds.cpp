/*
 * Builds a shape's filed bounds from its four extremes. Also tests a ray against those bounds with
 * slabs and gives a point's squared distance to them.
 */
#include "geometry/spatial/FiledBounds.h"

#include <cmath>
#include <limits>
#include <utility>

#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

FiledBounds FiledBounds::of(const SpatialObject2D& shape) {
    return FiledBounds{shape.getMinX(), shape.getMinY(), shape.getMaxX(), shape.getMaxY()};
}

bool rayEntersBounds(const Math::Ray2D& ray, const FiledBounds& bounds, double* entry) {
    double lo = ray.hasMin() ? ray.getMin() : -std::numeric_limits<double>::infinity();
    double hi = ray.hasMax() ? ray.getMax() : std::numeric_limits<double>::infinity();
    // Each axis narrows [lo, hi] to the parameters inside that slab. Example: origin (0,0),
    // direction (1,0), x 2..4, y -1..1 gives [2,4] on x; y is parallel and inside, so entry is 2.
    for (int axis = 0; axis < 2; ++axis) {
        double o = ray.getOrigin().component(axis);
        double d = ray.getDirection().component(axis);
        double min = bounds.min(axis);
        double max = bounds.max(axis);
        if (d == 0.0) {
            if (o < min || o > max) return false;
            continue;
        }
        double t1 = (min - o) / d;
        double t2 = (max - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        lo = std::fmax(lo, t1);
        hi = std::fmin(hi, t2);
        if (lo > hi + pruningSlack * (1.0 + std::fabs(hi))) return false;
    }
    *entry = lo;
    return true;
}

double squaredDistanceToBounds(const Math::Vector2& point, const FiledBounds& bounds) {
    // Each term is 0 inside the slab, else the gap to the nearer side. Point (5,1) against x 0..3,
    // y 0..2 gives dx 2 and dy 0, so 4.
    double dx = std::fmax(std::fmax(bounds.minX - point.x(), 0.0), point.x() - bounds.maxX);
    double dy = std::fmax(std::fmax(bounds.minY - point.y(), 0.0), point.y() - bounds.maxY);
    return dx * dx + dy * dy;
}

}  // namespace Spatial
}  // namespace Project
