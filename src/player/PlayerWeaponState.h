#pragma once

#include <cstdint>
#include <memory>

#include "foundation/event/Enabler.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Color.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "geometry/physics/FixtureFilter.h"
#include "geometry/world/WorldObject.h"
#include "weapon/WeaponInfo.h"

#include <box2d/b2_fixture.h>

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWWeapon {
class Weapon;
class WeaponStand;
class ZapperTarget;
struct ReticuleRequest;
}  // namespace TWWeapon

namespace TWPlayer {

class PlayerActionStateEvent;

// What the player carries and where the player aims: the active weapon in
// hand (slot 0) and a second one on the back (slot 1). It carries out the
// weapon switches and the exchanges with weapon stands when the action
// state's timers run out, answers the action state's questions about the
// active weapon, casts the aim ray after every physics step, fires the
// zapper, tells the active weapon when an aim starts and ends, and tells the
// HUD which reticule to draw. Every change of a slot raises a
// PlayerWeaponSetEvent, every zap a PlayerZapEvent.
//
// Nothing here calls through an empty weapon: a weapon removed while the
// player stays in AimingWeapon leaves the inputs unanswered and the aim
// without a ray.
class PlayerWeaponState : public World::WorldObject, public Event::Enabler {
public:
    PlayerWeaponState();
    ~PlayerWeaponState() override;

    // Empty for a slot other than 0 and 1.
    std::shared_ptr<TWWeapon::Weapon> getWeapon(std::int32_t slot) const;
    std::shared_ptr<TWWeapon::Weapon> getActiveWeapon() const { return getWeapon(0); }
    std::shared_ptr<TWWeapon::Weapon> getSecondWeapon() const { return getWeapon(1); }
    // Type 4 (none) without an active weapon.
    TWWeapon::WeaponInfo getActiveWeaponInfo() const;
    // Stores the weapon, raises the event, and activates a weapon put in
    // hand. Nothing for a slot other than 0 and 1.
    void setWeapon(std::int32_t slot, const std::shared_ptr<TWWeapon::Weapon>& weapon);
    // Deactivates and discards the slot's weapon, empties the slot and, for
    // the weapon in hand, starts the confiscation pose.
    void removeWeapon(std::int32_t slot);
    // The back weapon comes to hand and the one in hand goes to the back.
    void completeWeaponSwitch();

    // False for a stand holding the same weapon (type and option) as the
    // one in hand; otherwise the stand becomes the pending one (an empty
    // reference clears it) and true.
    bool acceptStand(const std::shared_ptr<TWWeapon::WeaponStand>& stand);
    // Empty when none is pending or it is gone.
    std::shared_ptr<TWWeapon::WeaponStand> getPendingStand() const { return pendingStand.lock(); }
    // The weapon in hand and the pending stand's change places; false when
    // no stand is pending or the weapon in hand refused to go. The stand is
    // no longer pending afterwards.
    bool completeStandExchange();
    // Replaces the weapon in hand by a new one of the record (none for type
    // 4); false, changing nothing, when the weapon in hand may not switch
    // away. oldWeapon, when given, receives the weapon given up.
    bool exchangeActiveWeapon(const TWWeapon::WeaponInfo& info, std::shared_ptr<TWWeapon::Weapon>* oldWeapon);

    // True without an active weapon.
    bool activeWeaponMayStopAiming() const;
    bool activeWeaponMaySwitchAway() const;
    // False without an active weapon.
    bool activeWeaponMayStartAim() const;

    // The fire inputs, as the control hands them on while the player aims:
    // in AimingWeapon they reach the active weapon; in AimingZapper either
    // press zaps while the zapper's aim is valid.
    void firePressed();
    void fireReleased();
    void secondaryFirePressed();
    void secondaryFireReleased();

    // Where the aim starts, which way it points and how far it reaches:
    // the active weapon's barrel, angle and range while AimingWeapon, else
    // the zapper's and "player.zapper.maxDist". World units.
    Math::Vector2 getWeaponPosition() const;
    Math::Vector2 getAimOrigin() const;
    Math::Angle getAimAngle() const;
    double getAimRange() const;
    double getWeaponAimRange() const;
    double getZapperRange() const;
    // The active weapon's while AimingWeapon, else the fixed aim ray filter.
    Physics::FixtureFilter getAimFilter() const;
    bool isAimRayEnabled() const;
    // The fixtures an aim ray stops at unless the weapon asks for others:
    // walls, props, mechanisms and ground that projectiles collide with,
    // sensors never.
    static Physics::FixtureFilter getAimRayFilter();

    // The last aim update's results: the first hit or the ray's far end
    // ((0, 0) when the player did not aim or the aim was blocked), the body
    // hit, the hit fixture's filter (kept when a later ray hits nothing),
    // and whether solid matter lay between the player and the aim origin.
    const Math::Vector2& getAimPoint() const { return aimPoint; }
    const std::weak_ptr<Physics::PhysicsBody>& getAimTarget() const { return aimTarget; }
    const b2Filter& getAimHitFilter() const { return aimHitFilter; }
    bool isAimBlocked() const { return aimBlocked; }
    // Not while blocked, nor while the upper body is between two poses.
    bool isAimPoseReady() const;
    bool isWeaponAimValid() const;
    bool isZapperAimValid() const;
    // By the action state: the weapon's or the zapper's aim; false when not
    // aiming.
    bool isAimValid() const;
    OpenGL::Color getAimColor() const;

    // The aim update, after the physics step.
    bool inPhase5() const override { return true; }
    void updatePhase5(World::PhaseContext& context) override;

    // The zapper's shot: at the target under the aim while AimingZapper
    // (the state becomes Zapping), or at the carried prop while Holding and
    // no zap runs. Nothing in any other state.
    void zap();
    // World time before the end of the last zap.
    bool isZapRunning() const;
    void startZapTimer(const Timing::Time& duration);
    // A bolt from one point to the other, fading over "effect.zap.defaultDur";
    // nothing when they are equal.
    void spawnZapEffect(const Math::Vector2& from, const Math::Vector2& to);
    // The owner of the body under the aim as a zapper target; null when the
    // body is gone, has no owner or the owner is none.
    TWWeapon::ZapperTarget* getZapperTargetUnderAim() const;

    // The reticule part the HUD asks for: the zapper's while aiming or
    // zapping with it, else the active weapon's parts, else the default
    // one. True when another part follows.
    bool getReticule(TWWeapon::ReticuleRequest& request) const;

private:
    // Tells the active weapon that an aim ended or started.
    void onActionStateChanged(const std::shared_ptr<const PlayerActionStateEvent>& event);

    // The active weapon while the player aims it; empty otherwise.
    std::shared_ptr<TWWeapon::Weapon> aimedWeapon() const;
    bool isAimingWeapon() const;
    void zapAimTarget();
    void zapHeldProp();

    Math::Vector2 aimPoint;
    std::weak_ptr<Physics::PhysicsBody> aimTarget;
    b2Filter aimHitFilter;
    bool aimBlocked;
    Timing::Time zapEnd;
    std::shared_ptr<TWWeapon::Weapon> weapons[2];
    std::shared_ptr<const Texture::Sprite> defaultReticule;
    std::shared_ptr<const Texture::Sprite> zapperReticule;
    std::weak_ptr<TWWeapon::WeaponStand> pendingStand;
};

}  // namespace TWPlayer
}  // namespace Project
