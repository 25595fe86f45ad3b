/*
 * Moves an angle toward a target held in a property, with a velocity that an acceleration cap
 * ramps. The velocity is kept between calls, so each call carries on the motion of the one before
 * it.
 */
#include "object/laser/SmoothRotator.h"

#include <cmath>

#include "foundation/timing/Time.h"

namespace Project {
namespace TWObject {

namespace {

const double pi = 3.14159265358979323846;
// Closer than this (about 0.8 degrees) the rotator is on its target.
const double snapDistance = 0.01389;

std::shared_ptr<Property::DoubleProperty> factorProperty(const char* name) {
    std::shared_ptr<Property::DoubleProperty> property = std::make_shared<Property::DoubleProperty>(name, 1.0);
    // A negative factor would turn the rotator away from its target.
    property->setMinimum(0.0);
    return property;
}

}  // namespace

SmoothRotator::SmoothRotator()
    : baseRate(pi),
      rotationRateFactor(factorProperty("RotationRateFactor")),
      targetAngle(std::make_shared<Property::AngleProperty>("TargetAngle", Math::Angle())),
      baseAccel(pi),
      rotationAccelFactor(factorProperty("RotationAccelFactor")),
      angularVelocity() {}

Math::Angle SmoothRotator::step(const Math::Angle& current, const Timing::Time& stepTime) {
    const Math::Angle target = targetAngle->getValue();
    const double t = stepTime.getSeconds();
    const double distance = current.distanceTo(target).radians();
    // Inside the snap distance the rotator lands on the target and stops, so the next move starts
    // from rest.
    if (distance < snapDistance) {
        angularVelocity = Math::AngleDelta();
        return target;
    }
    // The shorter way round; exactly half a turn goes the positive way.
    double wanted = baseRate.radians() * rotationRateFactor->getValue();
    if (current.sweepFrom(target).radians() < pi) wanted = -wanted;
    // The velocity change allowed in this step: with both factors at 1 and a 0.1 s step, it is pi
    // times 0.1, about 0.314 rad/s.
    const double accel = baseAccel.radians() * rotationAccelFactor->getValue() * t;
    double velocity = angularVelocity.radians();
    // The velocity moves toward the wanted value by at most accel and never past it, so a change
    // of direction first brakes through zero.
    if (velocity < wanted) {
        velocity += accel;
        if (velocity > wanted) velocity = wanted;
    } else {
        velocity -= accel;
        if (velocity < wanted) velocity = wanted;
    }
    angularVelocity = Math::AngleDelta(velocity);
    const double stepAngle = velocity * t;
    // A step shorter than the remaining distance is taken. A longer one would overshoot, so the
    // target is returned, and the velocity is left as it is.
    if (std::fabs(stepAngle) <= distance) return current + Math::AngleDelta(stepAngle);
    return target;
}

void SmoothRotator::setTargetAngle(const Math::Angle& angle) { targetAngle->setValue(angle); }

Math::Angle SmoothRotator::getTargetAngle() const { return targetAngle->getValue(); }

}  // namespace TWObject
}  // namespace Project
