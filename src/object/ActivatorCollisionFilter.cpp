/*
 * Decides, for each activation area a collision query finds, whether the player may use it now.
 * The area must still belong to an activator that can activate. When a clear line is required, the
 * segment from the activation point to the view point must also cross nothing the block filter
 * accepts.
 */
#include "object/ActivatorCollisionFilter.h"

#include "gameworld/GameWorld.h"
#include "geometry/physics/BodySet.h"
#include "geometry/physics/PhysicsQueries.h"
#include "object/Activator.h"
#include "object/ActivatorCollisionObject.h"

namespace Project {
namespace TWObject {

ActivatorCollisionFilter::ActivatorCollisionFilter() : requireClearLine(false) {}

ActivatorCollisionFilter::~ActivatorCollisionFilter() {}

bool ActivatorCollisionFilter::accepts(const std::weak_ptr<Collision::CollisionObject>& object) {
    std::shared_ptr<Collision::CollisionObject> locked = object.lock();
    const ActivatorCollisionObject* area = dynamic_cast<const ActivatorCollisionObject*>(locked.get());
    // An expired weak reference locks to null, and the cast then yields null, so such an area is
    // refused as well.
    if (!area || !area->getActivator()) return false;
    const Activator& activator = *area->getActivator();
    if (!activator.canActivate()) return false;
    if (!requireClearLine) return true;
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!world) return false;
    const Math::Vector2 start = activator.getActivationPoint() + area->getPosition();
    return Physics::isSegmentClear(world->getPhysicsWorld(), start, viewPoint, blockFilter, Physics::BodySet());
}

}  // namespace TWObject
}  // namespace Project
