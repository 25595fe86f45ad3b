/*
 * Joint definition for a distance joint that adds a frequency and a damping ratio to Box2D's
 * fields and takes its length in world units.
 */
#include "geometry/physics/DistanceJointDef.h"

#include "geometry/physics/PhysicsUnits.h"

namespace Project {
namespace Physics {

// Both start at zero, so the joint is rigid unless a frequency is set.
DistanceJointDef::DistanceJointDef() : frequency(0.0f), dampingRatio(0.0f) {}

// The definition is itself a b2DistanceJointDef, so *this is returned through that base as its
// b2JointDef.
b2JointDef& DistanceJointDef::getB2Def() { return *this; }

const b2JointDef& DistanceJointDef::getB2Def() const { return *this; }

DistanceJointDef& DistanceJointDef::setLength(double worldLength) {
    // Stored in physics units, which the Box2D length field expects.
    length = toPhysicsUnits(worldLength);
    return *this;
}

DistanceJointDef& DistanceJointDef::setFrequency(float frequencyHz) {
    frequency = frequencyHz;
    return *this;
}

DistanceJointDef& DistanceJointDef::setDampingRatio(float ratio) {
    dampingRatio = ratio;
    return *this;
}

float DistanceJointDef::getFrequency() const { return frequency; }

float DistanceJointDef::getDampingRatio() const { return dampingRatio; }

}  // namespace Physics
}  // namespace Project
