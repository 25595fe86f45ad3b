/*
 * Base of the joint handles. It holds the Box2D joint, the world that destroys it, and weak
 * pointers to the wrappers of its two bodies, taken once at construction. Invalidation clears the
 * base pointers and then has the subclass clear its own.
 */
#include "geometry/physics/PhysicsJoint.h"

#include <box2d/b2_joint.h>

#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/physics/PhysicsWorld.h"

namespace Project {
namespace Physics {

namespace {

// Empty when the Box2D body has no PhysicsBody in its user data.
std::weak_ptr<PhysicsBody> wrapperOf(const b2Body* body) {
    PhysicsBody* wrapper = physicsBodyOf(body);
    return wrapper ? wrapper->getSelf() : std::weak_ptr<PhysicsBody>();
}

}  // namespace

PhysicsJoint::PhysicsJoint(PhysicsWorld* world, b2Joint* joint)
    : bodyA(wrapperOf(joint ? joint->GetBodyA() : nullptr)),
      bodyB(wrapperOf(joint ? joint->GetBodyB() : nullptr)),
      world(world),
      joint(joint) {}

PhysicsJoint::~PhysicsJoint() {
    // A handle the world invalidated leaves the joint alone.
    if (world) world->destroyJoint(joint);
}

void PhysicsJoint::invalidate() {
    world = nullptr;
    joint = nullptr;
    dropTypedJoint();
}

bool PhysicsJoint::exists() const { return joint != nullptr; }

b2Joint* PhysicsJoint::getB2Joint() const { return joint; }

std::weak_ptr<PhysicsBody> PhysicsJoint::getBodyA() const { return bodyA; }

std::weak_ptr<PhysicsBody> PhysicsJoint::getBodyB() const { return bodyB; }

Math::Vector2 PhysicsJoint::getAnchorB() const {
    return joint ? fromPhysicsVector(joint->GetAnchorB()) : Math::Vector2();
}

void PhysicsJoint::bodyMassChanged() {}

}  // namespace Physics
}  // namespace Project
