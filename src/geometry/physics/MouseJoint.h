#pragma once

#include <box2d/b2_mouse_joint.h>

#include "foundation/math/Vector2.h"
#include "geometry/physics/PhysicsJoint.h"

namespace Project {
namespace Physics {

// A mouse joint pulling body B towards a target. Its stiffness follows the
// held body's mass at the frequency and damping ratio it was made with.
class MouseJoint : public PhysicsJoint {
public:
    MouseJoint(PhysicsWorld* world, b2MouseJoint* joint, float frequencyHz, float dampingRatio);

    // World units. Also retunes the spring when the held body's mass changed
    // since it was last tuned.
    void setTarget(const Math::Vector2& worldTarget);

    void bodyMassChanged() override;

protected:
    void dropTypedJoint() override;

private:
    void retune();

    b2MouseJoint* mouseJoint;
    float frequency;
    float dampingRatio;
    float tunedMass;  // body B's mass at the last tuning
};

}  // namespace Physics
}  // namespace Project
