#pragma once

#include <box2d/b2_prismatic_joint.h>

#include "geometry/physics/PhysicsJoint.h"

namespace Project {
namespace Physics {

// A prismatic joint with its limits and motor.
class PrismaticJoint : public PhysicsJoint {
public:
    PrismaticJoint(PhysicsWorld* world, b2PrismaticJoint* joint);

    // World units; 0 once invalidated.
    double getTranslation() const;
    double getUpperLimit() const;
    // World units per second; Box2D wakes both bodies when it changes.
    void setMotorSpeed(double worldSpeed);
    void enableMotor(bool enable);
    // Box2D units, passed through.
    void setMaxMotorForce(float force);

protected:
    void dropTypedJoint() override;

private:
    b2PrismaticJoint* prismaticJoint;
};

}  // namespace Physics
}  // namespace Project
