/*
 * Wraps a live Box2D distance joint and keeps its spring frequency and damping ratio, which Box2D
 * itself does not store. Each change reapplies both through tuneDistanceSpring, which turns them
 * into stiffness and damping.
 */
#include "geometry/physics/DistanceJoint.h"

#include "geometry/physics/JointSprings.h"

namespace Project {
namespace Physics {

DistanceJoint::DistanceJoint(PhysicsWorld* world, b2DistanceJoint* joint, float frequencyHz, float dampingRatio)
    : PhysicsJoint(world, joint), distanceJoint(joint), frequency(frequencyHz), dampingRatio(dampingRatio) {}

void DistanceJoint::setFrequency(float frequencyHz) {
    frequency = frequencyHz;
    // Once dropTypedJoint has nulled the pointer, the value is still stored but nothing is
    // retuned.
    if (distanceJoint) tuneDistanceSpring(*distanceJoint, frequency, dampingRatio);
}

void DistanceJoint::setDampingRatio(float ratio) {
    dampingRatio = ratio;
    if (distanceJoint) tuneDistanceSpring(*distanceJoint, frequency, dampingRatio);
}

float DistanceJoint::getFrequency() const { return frequency; }

float DistanceJoint::getDampingRatio() const { return dampingRatio; }

void DistanceJoint::bodyMassChanged() {
    // Only a spring's stiffness depends on the bodies' masses, so a rigid joint (frequency 0 or
    // less) needs no retuning.
    if (distanceJoint && frequency > 0.0f) tuneDistanceSpring(*distanceJoint, frequency, dampingRatio);
}

// After this, the setters only update the stored values.
void DistanceJoint::dropTypedJoint() { distanceJoint = nullptr; }

}  // namespace Physics
}  // namespace Project
