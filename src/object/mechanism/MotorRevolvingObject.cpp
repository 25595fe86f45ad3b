/*
 * Turns a kinematic body about its pivot by setting its angular velocity each step. Phase 2
 * chooses a direction, either from the two slots in directional mode or from the input signal and
 * target angle in plain mode. drive then ramps the velocity toward that direction's speed with
 * rampMotorSpeed. In plain mode, phase 4 checks whether the step carried the body across the
 * stored target angle and snaps it there. Without a shape list no body is made, and every update
 * returns at once.
 */
#include "object/mechanism/MotorRevolvingObject.h"

#include <cmath>

#include "foundation/property/AngleProperty.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/TimeProperty.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/world/PhaseContext.h"
#include "geometry/spatial/ShapeList.h"
#include "object/mechanism/MotorRamp.h"

namespace Project {
namespace TWObject {

namespace {

const double atAngleTolerance = 0.001;
const double pi = 3.14159265358979323846;

}  // namespace

// The setting is in degrees per second and is stored as radians; for example, 90 gives about
// 1.5708.
MotorRevolvingObject::MotorRevolvingObject()
    : defaultSpeed(Setting::findSetting("revolveObject.defaultSpeedDeg").getDouble() * pi / 180.0),
      targetAngle(),
      direction(Hold),
      directional(std::make_shared<Property::BoolProperty>("Directional", false)),
      accelTime(std::make_shared<Property::TimeProperty>("AccelTime", Timing::Time(0))),
      targetAngleProperty(std::make_shared<Property::AngleProperty>("TargetAngle", Math::Angle())),
      speedFactor(std::make_shared<Property::DoubleProperty>("SpeedFactor", 1.0)),
      body() {
    const double maxFactor = Setting::findSetting("revolveObject.maxSpeedFactor").getDouble();
    speedFactor->setMinimum(-maxFactor);
    speedFactor->setMaximum(maxFactor);
    accelTime->setMinimum(Timing::Time(0));
    addProperty(directional);
    addProperty(accelTime);
    addProperty(targetAngleProperty);
    addProperty(speedFactor);
    // The slot names are the ones read in directional mode in updatePhase2.
    addSlot("rotateCW");
    addSlot("rotateCCW");
}

MotorRevolvingObject::~MotorRevolvingObject() {}

void MotorRevolvingObject::addedToWorld(World::GameWorld& world) {
    if (shapeList) {
        Physics::BodyDef def;
        def.setType(b2_kinematicBody).setPosition(pivot).setAngle(startAngle);
        body = world.getPhysicsWorld().createBody(def);
        if (body) {
            addBody(body);
            body->addShapeList(*shapeList);
        }
    }
    PhysicalRevolvingObject::addedToWorld(world);
}

double MotorRevolvingObject::getMaxSpeed() const { return defaultSpeed * speedFactor->getValue(); }

bool MotorRevolvingObject::isDirectional() const { return directional->getValue(); }

bool MotorRevolvingObject::isAtAngle(const Math::Angle& angle) const {
    if (!body || !body->isValid()) return false;
    return body->getAngle().distanceTo(angle).radians() <= atAngleTolerance;
}

void MotorRevolvingObject::snapToAngle(const Math::Angle& angle) {
    if (!body || !body->isValid()) return;
    body->setAngle(angle);
    body->clearAngularVelocity();
}

void MotorRevolvingObject::reset() { snapToAngle(startAngle); }

void MotorRevolvingObject::updatePhase2(World::PhaseContext& context) {
    if (!body || !body->isValid()) return;
    if (isDirectional()) {
        const bool cw = isSlotOn("rotateCW");
        const bool ccw = isSlotOn("rotateCCW");
        // Both slots on cancel out, the same as neither.
        direction = cw == ccw ? Hold : (cw ? Clockwise : CounterClockwise);
    } else {
        // The chosen target is kept in a field so that phase 4 can snap onto it; directional mode
        // leaves it untouched.
        targetAngle = isSignalOn() ? targetAngleProperty->getValue() : startAngle;
        if (isAtAngle(targetAngle)) {
            direction = Hold;
        } else {
            // How far the body is past the target in the positive direction:
            // below half a turn the shorter way back is the negative one.
            const double ahead = body->getAngle().sweepFrom(targetAngle).radians();
            // Example: a body 0.3 rad past the target turns clockwise (negative). One 6.0 rad
            // past, about 0.28 rad short of it, turns counterclockwise.
            direction = ahead < pi ? Clockwise : CounterClockwise;
        }
    }
    drive(context.getTime().getSeconds());
}

void MotorRevolvingObject::drive(double dtSeconds) {
    if (!body || !body->isValid()) return;
    const double maxSpeed = getMaxSpeed();
    // Clockwise is negative angular velocity; a negative speed factor reverses both directions.
    const double target = direction == Clockwise ? -maxSpeed : (direction == CounterClockwise ? maxSpeed : 0.0);
    const double w = rampMotorSpeed(body->getAngularVelocity().radians(), target, maxSpeed, dtSeconds,
                                    accelTime->getValue().getSeconds());
    body->setAngularVelocity(Math::AngleDelta(w));
}

void MotorRevolvingObject::updatePhase4(World::PhaseContext& context) {
    if (!body || !body->isValid() || isDirectional()) return;
    const Math::Angle current = body->getAngle();
    // The step's start angle is rebuilt from the velocity set in phase 2. For example, at 2 rad/s
    // over 0.1 s a current angle of 1.0 gives 0.8, and a target of 0.9 between them is snapped to.
    const Math::Angle previous = current - Math::AngleDelta(body->getAngularVelocity().radians() *
                                                            context.getTime().getSeconds());
    if (targetAngle.isBetween(previous, current)) snapToAngle(targetAngle);
}

}  // namespace TWObject
}  // namespace Project
