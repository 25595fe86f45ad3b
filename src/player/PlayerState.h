#pragma once

#include <cstdint>
#include <memory>

#include "foundation/timing/Time.h"
#include "geometry/world/WorldObject.h"

namespace Project {
namespace TWWeapon {
class WeaponStand;
}  // namespace TWWeapon

namespace TWPlayer {

// What the player is doing with their hands: the player's action state
// machine. Every other player part and the weapons ask it what is allowed
// before they act; every change of state goes through setActionState, which
// announces it with a PlayerActionStateEvent. The timed states (throwing,
// activating, switching and taking a weapon) end through one timer, checked
// in update phase 1 against the world time (at or after its end).
//
// The numbers travel in events and are compared by other parts: fixed.
class PlayerState : public World::WorldObject {
public:
    enum ActionState : std::int32_t {
        Normal = 0,
        Holding = 1,
        Throwing = 2,
        Activating = 3,
        AimingWeapon = 4,
        AimingZapper = 5,
        Zapping = 6,
        Grappling = 7,
        SwitchingWeapon = 8,
        TakingWeapon = 9,
        CustomAnimation = 10
    };

    PlayerState();
    ~PlayerState() override;

    bool inPhase1() const override { return true; }
    // A zap that has run out returns to AimingZapper; then the timer.
    void updatePhase1(World::PhaseContext& context) override;

    std::int32_t getActionState() const { return actionState; }
    bool isAiming() const;
    // Walking and jumping: not while taking a weapon, nor while switching
    // weapons to prepare a stand exchange.
    bool canMove() const;
    bool canJump() const { return canMove(); }
    // Normal and AimingZapper; AimingWeapon when the weapon may stop aiming.
    bool canActivate() const;
    bool canGrab() const { return canActivate(); }
    bool canStartZapperAim() const { return canActivate(); }
    bool canStartWeaponAim() const;
    bool canSwitchWeapon() const;
    bool isNormalOrAimingZapper() const;
    bool canPlayCustomAnimation() const;
    bool isHoldingObject() const;
    bool canThrow() const;

    // The one place where the state changes: entry rules, then the event
    // when the stored state differs from the old one.
    void setActionState(std::int32_t state);
    void setNormal() { setActionState(Normal); }
    void setHolding() { setActionState(Holding); }
    void startGrapple() { setActionState(Grappling); }
    void startThrow();
    bool startWeaponSwitch();
    // False, and the stand is not kept as pending, when the stand is refused
    // or the switch that must come first is refused.
    bool tryUseWeaponStand(const std::shared_ptr<TWWeapon::WeaponStand>& stand);
    bool startWeaponAim();
    bool endWeaponAim();
    bool startZapperAim();
    void endZapperAim();
    void endCustomAnimation();
    // Drops a held prop, or ends a weapon or zapper aim; false in every
    // other state.
    bool cancelAction();
    // The activate action while nothing is carried: activates the player
    // control's target and, unless that moved the player into another
    // state, plays the activation for "player.activate.duration".
    void tryActivate();
    // Replaces a running timer: at world time + duration the state becomes
    // followUp.
    void startTimer(std::int32_t followUp, const Timing::Time& duration);

    bool isTimerRunning() const { return timerRunning; }
    const Timing::Time& getTimerEnd() const { return timerEnd; }

private:
    void updateTimer();
    // A timed state's length from its setting, in milliseconds.
    static Timing::Time durationSetting(const char* key);

    std::int32_t actionState;
    Timing::Time timerEnd;
    // The state entered when the timer expires; in CustomAnimation, the
    // state to return to.
    std::int32_t followUpState;
    bool timerRunning;
};

}  // namespace TWPlayer
}  // namespace Project
