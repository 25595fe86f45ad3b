#pragma once

namespace Project {
namespace TWObject {

// One step of a motor's speed toward its target (motor rails, revolving
// objects; linear or angular, any unit per second).
//
// A speed of the target's sign that is at least as large as the target is
// kept (lowering the maximum does not brake). Otherwise, without an
// acceleration time the target is taken at once; with one the speed moves
// toward the target by maxSpeed * dt / accelTime, and takes the target when
// that step would carry its magnitude beyond maxSpeed or carry it past the
// target. So a ramped motor told to stop comes to rest at 0. A negative
// maxSpeed (a reversed motor) always takes the target at once.
double rampMotorSpeed(double speed, double target, double maxSpeed, double dtSeconds, double accelSeconds);

}  // namespace TWObject
}  // namespace Project
