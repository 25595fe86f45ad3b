#pragma once

#include <box2d/b2_mouse_joint.h>

#include "foundation/math/Vector2.h"
#include "geometry/physics/JointDef.h"

namespace Project {
namespace Physics {

// A mouse joint: pulls body B's anchor (the target it starts at) towards a
// moving target (holding props, the grapple). Besides Box2D's fields it keeps
// a frequency (5 Hz by default) and a damping ratio (0.7 by default), from
// which the joint's stiffness follows the held body's mass (JointSprings.h).
// Maximum force 0 by default.
class MouseJointDef : public JointDef, public b2MouseJointDef {
public:
    MouseJointDef();

    b2JointDef& getB2Def() override;
    const b2JointDef& getB2Def() const override;

    // World units.
    MouseJointDef& setTarget(const Math::Vector2& worldTarget);
    MouseJointDef& setMaxForce(float force);
    // Hz.
    MouseJointDef& setFrequency(float frequencyHz);
    MouseJointDef& setDampingRatio(float ratio);
    float getFrequency() const;
    float getDampingRatio() const;

private:
    float frequency;
    float dampingRatio;
};

}  // namespace Physics
}  // namespace Project
