/*
 * Sends each found shape to the target when one is set; otherwise live shapes are turned into
 * their owning objects' self references and passed to the object overload, which subclasses
 * override.
 */
#include "geometry/collision/CollisionObjectOperator.h"

namespace Project {
namespace Collision {

CollisionObjectOperator::CollisionObjectOperator(Misc::WeakOperator<Spatial::SpatialObject2D>* target)
    : target(target) {}

void CollisionObjectOperator::applyWeak(const std::weak_ptr<Spatial::SpatialObject2D>& shape) {
    if (target) {
        target->applyWeak(shape);
        return;
    }
    std::shared_ptr<Spatial::SpatialObject2D> live = shape.lock();
    if (!live) return;
    CollisionObject* object = collisionObjectOf(*live);
    if (object) applyWeak(object->getSelf());
}

void CollisionObjectOperator::applyWeak(const std::weak_ptr<CollisionObject>& object) {}

}  // namespace Collision
}  // namespace Project
