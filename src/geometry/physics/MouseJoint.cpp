/*
 * Keeps a Box2D mouse joint's spring matched to body B's mass. The constructor records that mass,
 * and setTarget or bodyMassChanged retune through JointSprings when it has changed. Once the base
 * invalidates the joint, dropTypedJoint empties mouseJoint and each method does nothing.
 */
#include "geometry/physics/MouseJoint.h"

#include <box2d/b2_body.h>

#include "geometry/physics/JointSprings.h"
#include "geometry/physics/PhysicsUnits.h"

namespace Project {
namespace Physics {

MouseJoint::MouseJoint(PhysicsWorld* world, b2MouseJoint* joint, float frequencyHz, float dampingRatio)
    : PhysicsJoint(world, joint),
      mouseJoint(joint),
      frequency(frequencyHz),
      dampingRatio(dampingRatio),
      tunedMass(joint ? joint->GetBodyB()->GetMass() : 0.0f) {}

void MouseJoint::setTarget(const Math::Vector2& worldTarget) {
    if (!mouseJoint || !isWithinPhysicsRange(worldTarget)) return;
    // Exact comparison: any change of the mass since the last tuning retunes the spring before the
    // target moves.
    if (mouseJoint->GetBodyB()->GetMass() != tunedMass) retune();
    mouseJoint->SetTarget(toPhysicsVector(worldTarget));
}

void MouseJoint::bodyMassChanged() {
    if (mouseJoint) retune();
}

void MouseJoint::dropTypedJoint() { mouseJoint = nullptr; }

void MouseJoint::retune() {
    tuneMouseSpring(*mouseJoint, frequency, dampingRatio);
    tunedMass = mouseJoint->GetBodyB()->GetMass();
}

}  // namespace Physics
}  // namespace Project
