/*
 * Fills the Box2D prismatic definition that it inherits, converting axis and limits from world to
 * physics units. Each setter returns the definition so that calls can chain, and getB2Def exposes
 * the same object as its Box2D base.
 */
#include "geometry/physics/PrismaticJointDef.h"

#include <algorithm>

#include "geometry/physics/PhysicsUnits.h"

namespace Project {
namespace Physics {

PrismaticJointDef::PrismaticJointDef() = default;

b2JointDef& PrismaticJointDef::getB2Def() { return *this; }

const b2JointDef& PrismaticJointDef::getB2Def() const { return *this; }

PrismaticJointDef& PrismaticJointDef::setAxis(const Math::Vector2& axis) {
    // The axis is scaled like a vector, and only its direction survives Box2D's normalising.
    localAxisA = toPhysicsVector(axis);
    return *this;
}

// The single setters do not sort; PhysicsWorld::createPrismaticJoint swaps limits that end up the
// wrong way round.
PrismaticJointDef& PrismaticJointDef::setLowerTranslation(double worldTranslation) {
    lowerTranslation = toPhysicsUnits(worldTranslation);
    return *this;
}

PrismaticJointDef& PrismaticJointDef::setUpperTranslation(double worldTranslation) {
    upperTranslation = toPhysicsUnits(worldTranslation);
    return *this;
}

// setTranslationLimits(3, -1) gives a lower limit of -1 and an upper limit of 3.
PrismaticJointDef& PrismaticJointDef::setTranslationLimits(double a, double b) {
    setLowerTranslation(std::min(a, b));
    setUpperTranslation(std::max(a, b));
    return *this;
}

PrismaticJointDef& PrismaticJointDef::setEnableLimit(bool enable) {
    enableLimit = enable;
    return *this;
}

PrismaticJointDef& PrismaticJointDef::setEnableMotor(bool enable) {
    enableMotor = enable;
    return *this;
}

}  // namespace Physics
}  // namespace Project
