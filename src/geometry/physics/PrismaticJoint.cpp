/*
 * Wraps a Box2D prismatic joint, converting translation and speed between world and physics units.
 * Every method checks the typed pointer first; once dropTypedJoint has cleared it, the getters
 * return 0 and the setters do nothing.
 */
#include "geometry/physics/PrismaticJoint.h"

#include "geometry/physics/PhysicsUnits.h"

namespace Project {
namespace Physics {

PrismaticJoint::PrismaticJoint(PhysicsWorld* world, b2PrismaticJoint* joint)
    : PhysicsJoint(world, joint), prismaticJoint(joint) {}

double PrismaticJoint::getTranslation() const {
    // A translation of 0 is also a valid reading, so a return of 0 alone does not show that the
    // joint was dropped.
    return prismaticJoint ? fromPhysicsUnits(prismaticJoint->GetJointTranslation()) : 0.0;
}

double PrismaticJoint::getUpperLimit() const {
    return prismaticJoint ? fromPhysicsUnits(prismaticJoint->GetUpperLimit()) : 0.0;
}

void PrismaticJoint::setMotorSpeed(double worldSpeed) {
    if (prismaticJoint) prismaticJoint->SetMotorSpeed(toPhysicsUnits(worldSpeed));
}

void PrismaticJoint::enableMotor(bool enable) {
    if (prismaticJoint) prismaticJoint->EnableMotor(enable);
}

void PrismaticJoint::setMaxMotorForce(float force) {
    if (prismaticJoint) prismaticJoint->SetMaxMotorForce(force);
}

// Only the typed copy is cleared here.
void PrismaticJoint::dropTypedJoint() { prismaticJoint = nullptr; }

}  // namespace Physics
}  // namespace Project
