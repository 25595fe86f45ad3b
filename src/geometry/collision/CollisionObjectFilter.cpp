/*
 * Turns a shape into its live collision object and defers to the object overload, rejecting
 * expired shapes and shapes without an owning object.
 */
#include "geometry/collision/CollisionObjectFilter.h"

namespace Project {
namespace Collision {

bool CollisionObjectFilter::accepts(const std::weak_ptr<Spatial::SpatialObject2D>& shape) {
    std::shared_ptr<Spatial::SpatialObject2D> live = shape.lock();
    if (!live) return false;
    CollisionObject* object = collisionObjectOf(*live);
    if (!object) return false;
    return accepts(object->getSelf());
}

}  // namespace Collision
}  // namespace Project
