#pragma once

#include <memory>

#include "foundation/math/Angle.h"
#include "foundation/setting/SettingHandle.h"
#include "geometry/physics/ContactHandler.h"
#include "geometry/world/WorldObject.h"
#include "object/prop/PlayerHands.h"

namespace Project {
namespace Physics {
class MouseJoint;
class PhysicsBody;
}  // namespace Physics

namespace TWPlayer {

// Lets the player carry a prop in front of the body and let go of it by a
// drop or a throw. The prop stays a free dynamic body, pulled by a mouse
// joint towards the hold point and turned towards a target angle. Reached
// through GlobalPlayerManager::getPlayerHoldObject, and by the props as the
// player's hands (the manager registers the current one).
//
// The prop is kept by a weak reference: a prop destroyed while carried
// (whatever the player is doing) can never leave a dangling pointer here.
class PlayerHoldObject : public World::WorldObject, public Physics::ContactHandler, public TWObject::PlayerHands {
public:
    PlayerHoldObject();
    ~PlayerHoldObject() override;

    bool inPhase2() const override { return true; }
    void updatePhase2(World::PhaseContext& context) override;
    // Held contacts slide without friction.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // Takes the prop when it may be grabbed, the player may grab and it is
    // within "player.grabMaxDist".
    bool tryGrab(TWObject::HoldableObject& holdable) override;
    bool canGrab(const TWObject::HoldableObject& holdable) const override;
    // Lets go of the carried prop, thrown or dropped; false when the player
    // may not (nothing carried, or a throw of a prop that cannot be thrown).
    bool release(bool thrown) override;
    // Called by a prop that is going away: the hold ends without touching
    // the prop, whatever the action state.
    void forget(const TWObject::HoldableObject* holdable) override;

    // The prop being carried; null when none or gone.
    TWObject::HoldableObject* getHeldObject() const override;
    std::weak_ptr<Physics::PhysicsBody> getHeldBody() const { return heldBody; }
    bool isHolding() const;

    void rotateTarget(bool reverse);
    void setTargetAngle(const Math::Angle& angle) { targetAngle = angle; }
    const Math::Angle& getTargetAngle() const { return targetAngle; }

private:
    void createHoldJoint();
    void clearHold();
    void updateRotation(double seconds);

    std::weak_ptr<World::WorldObject> heldObject;
    TWObject::HoldableObject* heldHoldable;
    std::weak_ptr<Physics::PhysicsBody> heldBody;
    std::shared_ptr<Physics::MouseJoint> holdJoint;
    Math::Angle targetAngle;
    std::shared_ptr<Physics::PhysicsBody> anchorBody;
    Setting::SettingHandle angleTolerance;
    Setting::SettingHandle maxRotationRate;
    Setting::SettingHandle rotationTime;
    Setting::SettingHandle rotationChangeRate;
    Setting::SettingHandle targetAngleInc;
    Setting::SettingHandle velocityLeadFactor;
    Setting::SettingHandle maxPlayerPickUpVY;
    Setting::SettingHandle pickUpYOffsetThresh;
};

}  // namespace TWPlayer
}  // namespace Project
