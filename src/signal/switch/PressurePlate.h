#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/audio/AudioSourcePool.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/signal/SignalSlotListener.h"
#include "geometry/physics/PhysicsParent.h"
#include "object/PropertySettableMap.h"
#include "object/Resettable.h"
#include "signal/switch/SignalTrigger.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace Physics {
class PhysicsBody;
class PrismaticJoint;
}  // namespace Physics

namespace Property {
class DoubleProperty;
}  // namespace Property

namespace Render {
class PhysicsBodySpriteRenderable;
}  // namespace Render

namespace TWObject {

// A plate that weight pushes down. It slides on a prismatic joint along the
// "constraint" segment of its shape list, from its map position (at rest)
// to the segment's far end (fully pressed); the joint's motor pushes it back
// up. Pressed to within "pressurePlate.depressThreshhold" of the far end for
// "pressurePlate.signalDelaySteps" world steps, it sends its signal.
//
// A locking plate (every plate type but "NonLockingPressurePlate") then
// locks: its motor holds it where it is, at speed 0 with
// "pressurePlate.lockedForce", until the "unlock" slot or a reset frees it
// (which also restarts the delay). "lock" holds the plate wherever it is.
// A plate without travel (no "constraint" segment, or one of no length)
// cannot move and is never pressed.
//
// It clicks ("mechanism/pressurePlate/down" and ".../up") when it reaches
// either end after having been at least "pressurePlate.playSoundReadyDist"
// away from both since the last click.
class PressurePlate : public SignalTrigger,
                      public Physics::PhysicsParent,
                      public Resettable,
                      public TWSignal::SignalSlotListener,
                      public PropertySettableMap {
public:
    PressurePlate();
    ~PressurePlate() override;

    // Pressed, and at least the signal delay of steps since the plate was
    // pressed or unlocked; the same for every receiver.
    bool isSignalOn() const override;

    // Position, rotation, the plate kind, "MotorForceFactor", the sprite
    // name, then the sender registration.
    void parse(TWMap::ParseContext& context) override;
    // The plate and base bodies, the joint and the sprite; nothing when the
    // shape list is missing.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase4() const override;
    // The slots, then the pressed state, the lock and the clicks.
    void updatePhase4(World::PhaseContext& context) override;
    bool inPhase6() const override;
    // The sprite follows the plate body.
    void updatePhase6(World::PhaseContext& context) override;

    // "lock" and "unlock", on their rising edges.
    void onSlotSignal(const std::string& slotName) override;
    // Unlocks a locked plate.
    void reset() override;
    // A new "MotorForceFactor" acts at once.
    void propertyChanged(Property::Property& property) override;

    void lock();
    void unlock();
    // Sets the joint's motor for the locked or the free plate.
    void updateMotor();

    // The plate body's position, or the map position without one.
    Math::Vector2 getPlatePosition() const;
    bool isLocked() const { return locked; }
    bool isLocking() const { return locking; }
    bool isPressed() const { return pressed; }
    double getTravel() const { return travel; }
    std::uint32_t getPressStep() const { return pressStep; }
    const std::shared_ptr<Physics::PhysicsBody>& getPlateBody() const { return plateBody; }
    const std::shared_ptr<Physics::PrismaticJoint>& getJoint() const { return joint; }
    const std::string& getShapeListName() const { return shapeListName; }

protected:
    // Plays the down or the up click at the plate.
    virtual void playClick(bool down);

private:
    // How far the plate still is from the far end, world units.
    double getGap() const;
    void updateClicks(double gap);

    Math::Vector2 position;
    Math::Angle rotation;
    std::shared_ptr<Physics::PhysicsBody> plateBody;
    std::shared_ptr<Physics::PhysicsBody> baseBody;
    std::shared_ptr<Physics::PrismaticJoint> joint;
    std::shared_ptr<Property::DoubleProperty> motorForceFactor;
    double travel;
    bool locked;
    bool locking;
    bool pressed;
    std::uint32_t pressStep;
    std::string shapeListName;
    std::string spriteName;
    std::shared_ptr<Render::PhysicsBodySpriteRenderable> spriteRenderable;
    bool soundArmed;
    std::shared_ptr<const Audio::Sound> upSound;
    std::shared_ptr<const Audio::Sound> downSound;
    Audio::AudioSourcePool soundPool;
};

}  // namespace TWObject
}  // namespace Project
