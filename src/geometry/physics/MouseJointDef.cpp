/*
 * Fills a Box2D mouse joint definition through chained setters that return the definition itself.
 * Only the target is converted from world units, and the frequency and damping ratio live beside
 * Box2D's fields for the spring tuning.
 */
#include "geometry/physics/MouseJointDef.h"

#include "geometry/physics/PhysicsUnits.h"

namespace Project {
namespace Physics {

MouseJointDef::MouseJointDef() : frequency(5.0f), dampingRatio(0.7f) {}

// The object is its own Box2D definition, through its b2MouseJointDef base.
b2JointDef& MouseJointDef::getB2Def() { return *this; }

const b2JointDef& MouseJointDef::getB2Def() const { return *this; }

MouseJointDef& MouseJointDef::setTarget(const Math::Vector2& worldTarget) {
    target = toPhysicsVector(worldTarget);
    return *this;
}

MouseJointDef& MouseJointDef::setMaxForce(float force) {
    maxForce = force;
    return *this;
}

MouseJointDef& MouseJointDef::setFrequency(float frequencyHz) {
    frequency = frequencyHz;
    return *this;
}

MouseJointDef& MouseJointDef::setDampingRatio(float ratio) {
    dampingRatio = ratio;
    return *this;
}

float MouseJointDef::getFrequency() const { return frequency; }

float MouseJointDef::getDampingRatio() const { return dampingRatio; }

}  // namespace Physics
}  // namespace Project
