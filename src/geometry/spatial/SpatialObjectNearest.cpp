/*
 * Keeps, across the weak references a container walk offers, the live shape whose closest point is
 * nearest the query point, with that distance, that point and the reference. Expired references
 * are counted in the visit count but otherwise ignored. Comparison uses squared distances; the
 * square root is taken only when asked.
 */
#include "geometry/spatial/SpatialObjectNearest.h"

#include <cmath>

#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

SpatialObjectNearest::SpatialObjectNearest(const Vector2& point)
    : found(false), point(point), squaredDistance(0.0), visitCount(0) {}

// The visit count rises before the expiry check, so it counts dead references too. A later shape
// replaces the best only when strictly nearer. With squared distances 4 then 4, the first stays.
// With 4 then 1, the second takes over.
void SpatialObjectNearest::applyWeak(const std::weak_ptr<SpatialObject2D>& reference) {
    ++visitCount;
    std::shared_ptr<SpatialObject2D> shape = reference.lock();
    if (!shape) return;
    Vector2 closest = shape->closestPoint(point);
    double d = point.distanceSquaredTo(closest);
    if (found && !(d < squaredDistance)) return;
    found = true;
    squaredDistance = d;
    bestPoint = closest;
    object = reference;
}

bool SpatialObjectNearest::hasResult() const { return found; }

const Vector2& SpatialObjectNearest::getPoint() const { return point; }

// Before any result squaredDistance is still 0, so this gives 0.
double SpatialObjectNearest::getDistance() const { return std::sqrt(squaredDistance); }

double SpatialObjectNearest::getSquaredDistance() const { return squaredDistance; }

const Vector2& SpatialObjectNearest::getBestPoint() const { return bestPoint; }

std::weak_ptr<SpatialObject2D> SpatialObjectNearest::getObject() const { return object; }

int SpatialObjectNearest::getVisitCount() const { return visitCount; }

}  // namespace Spatial
}  // namespace Project
