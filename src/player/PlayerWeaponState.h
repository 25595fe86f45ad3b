#pragma once

#include <cstdint>
#include <memory>

#include "foundation/event/Enabler.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Color.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "geometry/world/WorldObject.h"
#include "weapon/WeaponInfo.h"

namespace Project {
namespace TWWeapon {
class Weapon;
class WeaponStand;
}  // namespace TWWeapon

namespace TWPlayer {

class PlayerActionStateEvent;

// What the player carries: the active weapon in hand (slot 0) and a second
// one on the back (slot 1). It carries out the weapon switches and the
// exchanges with weapon stands when the action state's timers run out,
// answers the action state's questions about the active weapon, keeps the
// zapper's timer, and tells the active weapon when an aim starts and ends.
// Every change of a slot raises a PlayerWeaponSetEvent.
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
    // The back weapon comes to hand and the one in hand goes to the back.
    void completeWeaponSwitch();

    // False for a stand holding the same weapon (type and option) as the
    // one in hand; otherwise the stand becomes the pending one (an empty
    // reference clears it) and true.
    bool acceptStand(const std::shared_ptr<TWWeapon::WeaponStand>& stand);
    // Empty when none is pending or it is gone.
    std::shared_ptr<TWWeapon::WeaponStand> getPendingStand() const { return pendingStand.lock(); }
    // The weapon in hand and the pending stand's change places; false when
    // no stand is pending. The stand is no longer pending afterwards.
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
    // in AimingWeapon they reach the active weapon. In AimingZapper a press
    // is the zapper's shot, which comes with the zapper; until then nothing.
    void firePressed();
    void fireReleased();
    void secondaryFirePressed();
    void secondaryFireReleased();

    // The aim the laser sight shows, in world units. Until an aim ray is
    // cast it runs from the tool (the zapper, or the active weapon's barrel
    // while AimingWeapon) to the control's look position, valid whenever the
    // player aims; red.
    bool isAimValid() const;
    Math::Vector2 getAimOrigin() const;
    Math::Angle getAimAngle() const;
    Math::Vector2 getAimPoint() const;
    OpenGL::Color getAimColor() const;

    // World time before the end of the last zap.
    bool isZapRunning() const;
    void startZapTimer(const Timing::Time& duration);

private:
    // Tells the active weapon that an aim ended or started.
    void onActionStateChanged(const std::shared_ptr<const PlayerActionStateEvent>& event);

    std::shared_ptr<TWWeapon::Weapon> weapons[2];
    std::weak_ptr<TWWeapon::WeaponStand> pendingStand;
    Timing::Time zapEnd;
};

}  // namespace TWPlayer
}  // namespace Project
