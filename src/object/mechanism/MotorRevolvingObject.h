#pragma once

#include <memory>

#include "foundation/signal/SignalSlotListener.h"
#include "object/Resettable.h"
#include "object/mechanism/PhysicalRevolvingObject.h"

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace Property {
class BoolProperty;
class DoubleProperty;
class TimeProperty;
template <typename T>
class ValueProperty;
}  // namespace Property

namespace TWObject {

// A kinematic body that a motor turns about its map position. In the plain
// mode it turns to "TargetAngle" while its input is on and back to its map
// rotation while it is off (or unconnected), the shorter way, and stops
// exactly there. In the directional mode the slots "rotateCW" and
// "rotateCCW" turn it while one of them alone is on. Speed ("SpeedFactor"
// times "revolveObject.defaultSpeedDeg" degrees a second) and ramp
// ("AccelTime") are settable; a reset snaps it back to its map rotation.
class MotorRevolvingObject : public PhysicalRevolvingObject,
                             public TWSignal::SignalSlotListener,
                             public Resettable {
public:
    enum Direction { Hold = 0, Clockwise = 1, CounterClockwise = 2 };

    MotorRevolvingObject();
    ~MotorRevolvingObject() override;

    // The body (with a shape list), then the sprite.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase2() const override { return true; }
    void updatePhase2(World::PhaseContext& context) override;
    bool inPhase4() const override { return true; }
    // Plain mode: a body that passed its target in the step stops on it.
    void updatePhase4(World::PhaseContext& context) override;
    void reset() override;

    // Radians per second, signed.
    double getMaxSpeed() const;
    bool isDirectional() const;
    // Within 0.001 radians of the angle, either way round.
    bool isAtAngle(const Math::Angle& angle) const;
    // Sets the body's angle and stops its turning.
    void snapToAngle(const Math::Angle& angle);
    // One step of the motor toward the current direction's speed.
    void drive(double dtSeconds);

    int getDirection() const { return direction; }
    const Math::Angle& getTargetAngle() const { return targetAngle; }
    const std::shared_ptr<Physics::PhysicsBody>& getRevolvingBody() const { return body; }

private:
    double defaultSpeed;
    Math::Angle targetAngle;
    int direction;
    std::shared_ptr<Property::BoolProperty> directional;
    std::shared_ptr<Property::TimeProperty> accelTime;
    std::shared_ptr<Property::ValueProperty<Math::Angle>> targetAngleProperty;
    std::shared_ptr<Property::DoubleProperty> speedFactor;
    std::shared_ptr<Physics::PhysicsBody> body;
};

}  // namespace TWObject
}  // namespace Project
