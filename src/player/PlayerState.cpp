/*
 * Keeps the player's action state and decides every transition. The can* queries combine the
 * current state with what the weapon state and hold object permit, and the start, end and try
 * commands check those queries before moving. One timer (timerEnd, followUpState, timerRunning)
 * serves throwing, activating, switching and taking a weapon; updateTimer fires it and, for
 * switching or taking, first completes the weapon work. Weapon and hold parts are looked up on
 * each call, and a missing part reads as no weapon or nothing held.
 */
#include "player/PlayerState.h"

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "object/Activator.h"
#include "object/prop/HoldableObject.h"
#include "player/GlobalPlayerManager.h"
#include "player/WorldClock.h"
#include "player/PlayerActionStateEvent.h"
#include "player/PlayerControl.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerWeaponState.h"
#include "weapon/WeaponStand.h"

namespace Project {
namespace TWPlayer {

namespace {

// Both helpers go through the manager on each call and give an empty pointer when the current
// player lacks the part.
std::shared_ptr<PlayerWeaponState> weaponState() {
    return currentPlayerPart(&GlobalPlayerManager::getPlayerWeaponState);
}

std::shared_ptr<PlayerHoldObject> holdObject() { return currentPlayerPart(&GlobalPlayerManager::getPlayerHoldObject); }

// Without a weapon state there is no weapon, which may always stop aiming.
bool activeWeaponMayStopAiming() {
    std::shared_ptr<PlayerWeaponState> weapons = weaponState();
    return !weapons || weapons->activeWeaponMayStopAiming();
}

// True only when a weapon state exists and holds a stand waiting for its exchange.
bool hasPendingStand() {
    std::shared_ptr<PlayerWeaponState> weapons = weaponState();
    return weapons && weapons->getPendingStand();
}

}  // namespace

// Starts in Normal with no timer; timerEnd has no meaning until startTimer sets it.
PlayerState::PlayerState() : actionState(Normal), followUpState(Normal), timerRunning(false) {}

PlayerState::~PlayerState() {}

// The setting's integer is used as is; for example, a value of 250 gives Timing::Time(250).
Timing::Time PlayerState::durationSetting(const char* key) {
    return Timing::Time(Setting::findSetting(key).getInt());
}

void PlayerState::updatePhase1(World::PhaseContext&) {
    if (actionState == Zapping) {
        std::shared_ptr<PlayerWeaponState> weapons = weaponState();
        if (!weapons || !weapons->isZapRunning()) setActionState(AimingZapper);
    }
    // Runs after the zap check, so a state set there can still be replaced in the same update if
    // the timer also expires.
    updateTimer();
}

void PlayerState::updateTimer() {
    // timerRunning is cleared before the follow-up state is set. Otherwise a timer started by that
    // very change (entering TakingWeapon starts the pickup timer) would be switched off again.
    if (!timerRunning || worldTimeNow() < timerEnd) return;
    timerRunning = false;
    std::shared_ptr<PlayerWeaponState> weapons = weaponState();
    if (weapons) {
        // The weapon work completes before the state changes, so listeners of the state event
        // already find the new weapons in their slots. Example: a switch with a pending stand
        // first swaps the slots, then enters TakingWeapon. Its pickup timer later completes the
        // exchange and returns to Normal.
        if (actionState == SwitchingWeapon) {
            weapons->completeWeaponSwitch();
        } else if (actionState == TakingWeapon) {
            weapons->completeStandExchange();
        }
    }
    setActionState(followUpState);
}

bool PlayerState::isAiming() const { return actionState == AimingWeapon || actionState == AimingZapper; }

bool PlayerState::canMove() const {
    if (actionState == TakingWeapon) return false;
    // A switch blocks movement only when it leads into a stand exchange.
    if (actionState == SwitchingWeapon) return !hasPendingStand();
    return true;
}

void PlayerState::tryActivate() {
    if (!canActivate()) return;
    std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);
    std::shared_ptr<TWObject::Activator> target = control ? control->getActivationTarget() : nullptr;
    if (!target) return;
    // activate may itself change the action state, so canActivate is asked again afterwards. When
    // it still allows it, Activating runs its timer and then returns to the state held before
    // activation.
    const std::int32_t remembered = actionState;
    target->activate();
    if (!canActivate()) return;
    setActionState(Activating);
    startTimer(remembered, durationSetting("player.activate.duration"));
}

bool PlayerState::canActivate() const {
    if (actionState == Normal || actionState == AimingZapper) return true;
    if (actionState == AimingWeapon) return activeWeaponMayStopAiming();
    return false;
}

bool PlayerState::canStartWeaponAim() const {
    // Holding is accepted here, unlike in canActivate, so a weapon aim can start while a prop is
    // carried. The active weapon must also agree, so with no weapon, or no weapon state, the
    // answer is false.
    if (actionState != Normal && actionState != Holding && actionState != AimingZapper) return false;
    std::shared_ptr<PlayerWeaponState> weapons = weaponState();
    return weapons && weapons->activeWeaponMayStartAim();
}

bool PlayerState::canSwitchWeapon() const {
    // Needs Normal, or a weapon aim the weapon lets stop. At least one slot must be filled, and
    // the active weapon must let itself be switched away; an empty active slot always does.
    if (actionState != Normal && actionState != AimingWeapon) return false;
    std::shared_ptr<PlayerWeaponState> weapons = weaponState();
    if (!weapons) return false;
    if (actionState == AimingWeapon && !weapons->activeWeaponMayStopAiming()) return false;
    if (!weapons->getActiveWeapon() && !weapons->getSecondWeapon()) return false;
    return weapons->activeWeaponMaySwitchAway();
}

bool PlayerState::isNormalOrAimingZapper() const { return actionState == Normal || actionState == AimingZapper; }

bool PlayerState::canPlayCustomAnimation() const {
    if (actionState == Normal || actionState == Holding || actionState == AimingZapper) return true;
    if (actionState == AimingWeapon) return activeWeaponMayStopAiming();
    return false;
}

bool PlayerState::isHoldingObject() const {
    if (actionState != Holding) return false;
    std::shared_ptr<PlayerHoldObject> hold = holdObject();
    return hold && hold->isHolding();
}

bool PlayerState::canThrow() const {
    if (!isHoldingObject()) return false;
    // isHoldingObject has just found a hold object, so the second lookup is used without a check.
    const TWObject::HoldableObject* held = holdObject()->getHeldObject();
    return held && held->isThrowable();
}

void PlayerState::setActionState(std::int32_t state) {
    // Entry rules may change the outcome. AimingWeapon without an active weapon becomes Normal,
    // TakingWeapon starts the pickup timer back to Normal, and CustomAnimation records the state
    // to return to. For example, setActionState(AimingWeapon) from Normal with no weapon stores
    // Normal and sends no event.
    const std::int32_t oldState = actionState;
    actionState = state;
    if (actionState == AimingWeapon) {
        std::shared_ptr<PlayerWeaponState> weapons = weaponState();
        if (!weapons || !weapons->getActiveWeapon()) actionState = Normal;
    } else if (actionState == TakingWeapon) {
        startTimer(Normal, durationSetting("player.weaponPickupTime"));
    } else if (actionState == CustomAnimation) {
        followUpState = oldState;
    }
    if (actionState == oldState) return;
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchEvent(std::make_shared<const PlayerActionStateEvent>(actionState, oldState));
}

void PlayerState::startThrow() {
    setActionState(Throwing);
    startTimer(Normal, durationSetting("player.throwDuration"));
}

bool PlayerState::startWeaponSwitch() {
    if (!canSwitchWeapon()) return false;
    // The follow-up is read before the switch state is set, so the timer returns to Normal or
    // AimingWeapon. With a pending stand, it goes on to TakingWeapon instead.
    std::int32_t followUp = actionState;
    setActionState(SwitchingWeapon);
    if (hasPendingStand()) followUp = TakingWeapon;
    startTimer(followUp, durationSetting("player.weaponSwitchTime"));
    return true;
}

bool PlayerState::tryUseWeaponStand(const std::shared_ptr<TWWeapon::WeaponStand>& stand) {
    if (!isNormalOrAimingZapper() || !stand) return false;
    std::shared_ptr<PlayerWeaponState> weapons = weaponState();
    if (!weapons || !weapons->acceptStand(stand)) return false;
    // With a weapon on the stand, a weapon in hand and an empty back slot, the hand is cleared by
    // a switch first. An empty stand or a full back slot goes straight to TakingWeapon.
    if (stand->hasWeapon() && weapons->getActiveWeapon() && !weapons->getSecondWeapon()) {
        // The weapon in hand goes to the back first; the switch then goes on
        // into the exchange. A refused switch leaves nothing pending.
        if (!startWeaponSwitch()) {
            weapons->acceptStand(std::shared_ptr<TWWeapon::WeaponStand>());
            return false;
        }
    } else {
        setActionState(TakingWeapon);
    }
    return true;
}

bool PlayerState::startWeaponAim() {
    if (!canStartWeaponAim()) return false;
    setActionState(AimingWeapon);
    return true;
}

bool PlayerState::endWeaponAim() {
    if (!activeWeaponMayStopAiming() || actionState != AimingWeapon) return false;
    setActionState(Normal);
    return true;
}

bool PlayerState::startZapperAim() {
    if (!canStartZapperAim()) return false;
    setActionState(AimingZapper);
    return true;
}

void PlayerState::endZapperAim() {
    if (actionState == AimingZapper) setActionState(Normal);
}

void PlayerState::endCustomAnimation() {
    if (actionState == CustomAnimation) setActionState(followUpState);
}

bool PlayerState::cancelAction() {
    switch (actionState) {
        case Holding: {
            std::shared_ptr<PlayerHoldObject> hold = holdObject();
            // Success is whatever the hold object's release reports; false without a hold object.
            return hold && hold->release(false);
        }
        case AimingWeapon:
            return endWeaponAim();
        case AimingZapper:
            endZapperAim();
            return true;
        default:
            return false;
    }
}

// For example, world time 10000 and duration 250 give timerEnd 10250. updateTimer then fires on
// the first phase-1 update at or after 10250.
void PlayerState::startTimer(std::int32_t followUp, const Timing::Time& duration) {
    timerEnd = worldTimeNow() + duration;
    followUpState = followUp;
    timerRunning = true;
}

}  // namespace TWPlayer
}  // namespace Project
