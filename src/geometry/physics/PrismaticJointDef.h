#pragma once

#include <box2d/b2_prismatic_joint.h>

#include "foundation/math/Vector2.h"
#include "geometry/physics/JointDef.h"

namespace Project {
namespace Physics {

// A prismatic joint (pressure plates, rail platforms): body B slides along
// an axis fixed in body A, optionally between limits and driven by a motor.
// Box2D's defaults: anchors at the origins, axis (1, 0), no limit, no motor.
class PrismaticJointDef : public JointDef, public b2PrismaticJointDef {
public:
    PrismaticJointDef();

    b2JointDef& getB2Def() override;
    const b2JointDef& getB2Def() const override;

    // Only the direction matters (Box2D normalises it).
    PrismaticJointDef& setAxis(const Math::Vector2& axis);
    // World units.
    PrismaticJointDef& setLowerTranslation(double worldTranslation);
    PrismaticJointDef& setUpperTranslation(double worldTranslation);
    // The smaller becomes the lower limit, the larger the upper.
    PrismaticJointDef& setTranslationLimits(double a, double b);
    PrismaticJointDef& setEnableLimit(bool enable);
    PrismaticJointDef& setEnableMotor(bool enable);
};

}  // namespace Physics
}  // namespace Project
