#pragma once

#include <memory>

#include "foundation/math/Angle.h"
#include "foundation/property/AngleProperty.h"
#include "foundation/property/DoubleProperty.h"

namespace Project {
namespace Timing {
class Time;
}  // namespace Timing

namespace TWObject {

// Turns an angle toward a target at a limited rate and acceleration: it
// speeds up toward the top rate and arrives at full speed, snapping onto
// the target when the next step would pass it. The target and both factors
// are properties, so that a property setter can change them by name while
// the level runs; the owner registers them in its property map.
class SmoothRotator {
public:
    // Top rate pi rad/s and acceleration pi rad/s^2, both factors 1, target
    // 0, at rest. The factors cannot go below 0.
    SmoothRotator();

    // One step of step time from current toward the target.
    Math::Angle step(const Math::Angle& current, const Timing::Time& stepTime);

    void setTargetAngle(const Math::Angle& angle);
    Math::Angle getTargetAngle() const;
    // Signed, radians per second.
    const Math::AngleDelta& getAngularVelocity() const { return angularVelocity; }

    const std::shared_ptr<Property::DoubleProperty>& getRateFactorProperty() const { return rotationRateFactor; }
    const std::shared_ptr<Property::AngleProperty>& getTargetProperty() const { return targetAngle; }
    const std::shared_ptr<Property::DoubleProperty>& getAccelFactorProperty() const { return rotationAccelFactor; }

private:
    Math::AngleDelta baseRate;
    std::shared_ptr<Property::DoubleProperty> rotationRateFactor;
    std::shared_ptr<Property::AngleProperty> targetAngle;
    Math::AngleDelta baseAccel;
    std::shared_ptr<Property::DoubleProperty> rotationAccelFactor;
    Math::AngleDelta angularVelocity;
};

}  // namespace TWObject
}  // namespace Project
