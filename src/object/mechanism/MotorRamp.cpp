#include "object/mechanism/MotorRamp.h"

#include <cmath>

namespace Project {
namespace TWObject {

namespace {

double signum(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

}  // namespace

double rampMotorSpeed(double speed, double target, double maxSpeed, double dtSeconds, double accelSeconds) {
    const bool sameSign = signum(speed) == signum(target);
    if (sameSign && std::fabs(target) <= std::fabs(speed)) return speed;
    if (!(accelSeconds > 0.0)) return target;
    const double next = speed + signum(target - speed) * maxSpeed * (dtSeconds / accelSeconds);
    if (std::fabs(next) > maxSpeed) return target;
    // Past the target (or onto it): stop there rather than swing about it.
    if ((target - speed) * (target - next) <= 0.0) return target;
    return next;
}

}  // namespace TWObject
}  // namespace Project
