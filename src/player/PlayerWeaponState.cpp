#include "player/PlayerWeaponState.h"

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/MethodObserver.h"
#include "gameworld/GameWorld.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerActionStateEvent.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponSetEvent.h"
#include "player/WorldClock.h"
#include "weapon/Weapon.h"
#include "weapon/WeaponFactory.h"
#include "weapon/WeaponStand.h"

namespace Project {
namespace TWPlayer {

namespace {

}  // namespace

PlayerWeaponState::PlayerWeaponState() {
    addObserver(std::make_shared<Event::MethodObserver<PlayerWeaponState, PlayerActionStateEvent>>(
        this, &PlayerWeaponState::onActionStateChanged));
}

PlayerWeaponState::~PlayerWeaponState() {}

bool PlayerWeaponState::isAimValid() const {
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    return state && state->isAiming();
}

Math::Vector2 PlayerWeaponState::getAimOrigin() const {
    std::shared_ptr<PlayerAnimState> anim = currentPlayerPart(&GlobalPlayerManager::getPlayerAnimState);
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    std::shared_ptr<PlayerPhysicsObject> physics = currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    const Math::Vector2 body = physics ? physics->getPosition() : Math::Vector2();
    if (!anim) return body;
    if (state && state->getActionState() == PlayerState::AimingWeapon)
        return body + anim->getWeaponPointPosition(PlayerAnimState::CurrentPose);
    return body + anim->getZapperPosition(PlayerAnimState::CurrentPose);
}

Math::Angle PlayerWeaponState::getAimAngle() const { return Math::Angle(getAimPoint() - getAimOrigin()); }

Math::Vector2 PlayerWeaponState::getAimPoint() const {
    std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);
    return control ? control->getLookPosition() : getAimOrigin();
}

OpenGL::Color PlayerWeaponState::getAimColor() const { return OpenGL::Color(0, 1.0f); }

std::shared_ptr<TWWeapon::Weapon> PlayerWeaponState::getWeapon(std::int32_t slot) const {
    if (slot != 0 && slot != 1) return std::shared_ptr<TWWeapon::Weapon>();
    return weapons[slot];
}

TWWeapon::WeaponInfo PlayerWeaponState::getActiveWeaponInfo() const {
    return weapons[0] ? weapons[0]->getWeaponInfo() : TWWeapon::WeaponInfo();
}

void PlayerWeaponState::setWeapon(std::int32_t slot, const std::shared_ptr<TWWeapon::Weapon>& weapon) {
    if (slot != 0 && slot != 1) return;
    weapons[slot] = weapon;
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchEvent(std::make_shared<const PlayerWeaponSetEvent>(weapon, slot));
    if (slot == 0 && weapon) weapon->onActivate();
}

void PlayerWeaponState::completeWeaponSwitch() {
    std::shared_ptr<TWWeapon::Weapon> old = weapons[0];
    setWeapon(0, weapons[1]);
    setWeapon(1, old);
    if (old) old->onDeactivate();
}

bool PlayerWeaponState::acceptStand(const std::shared_ptr<TWWeapon::WeaponStand>& stand) {
    if (stand && stand->getWeaponInfo() == getActiveWeaponInfo()) return false;
    pendingStand = stand;
    return true;
}

bool PlayerWeaponState::completeStandExchange() {
    std::shared_ptr<TWWeapon::WeaponStand> stand = pendingStand.lock();
    if (!stand) return false;
    std::shared_ptr<TWWeapon::Weapon> old;
    if (exchangeActiveWeapon(stand->getWeaponInfo(), &old)) {
        stand->setWeapon(old ? old->getWeaponInfo() : TWWeapon::WeaponInfo());
    }
    pendingStand.reset();
    return true;
}

bool PlayerWeaponState::exchangeActiveWeapon(const TWWeapon::WeaponInfo& info,
                                             std::shared_ptr<TWWeapon::Weapon>* oldWeapon) {
    if (!activeWeaponMaySwitchAway()) return false;
    std::shared_ptr<TWWeapon::Weapon> weapon = TWWeapon::createWeapon(info.type);
    if (weapons[0]) {
        weapons[0]->onDeactivate();
        weapons[0]->onDiscard();
    }
    if (oldWeapon) *oldWeapon = weapons[0];
    if (weapon) {
        World::GameWorld* world = World::GameWorld::getInstance();
        if (world) world->addObject(weapon, false);
        weapon->setOption(info);
    }
    setWeapon(0, weapon);
    return true;
}

bool PlayerWeaponState::activeWeaponMayStopAiming() const { return !weapons[0] || weapons[0]->mayStopAiming(); }

bool PlayerWeaponState::activeWeaponMaySwitchAway() const { return !weapons[0] || weapons[0]->maySwitchAway(); }

bool PlayerWeaponState::activeWeaponMayStartAim() const { return weapons[0] && weapons[0]->mayStartAim(); }

bool PlayerWeaponState::isZapRunning() const { return worldTimeNow() < zapEnd; }

void PlayerWeaponState::startZapTimer(const Timing::Time& duration) { zapEnd = worldTimeNow() + duration; }

void PlayerWeaponState::onActionStateChanged(const std::shared_ptr<const PlayerActionStateEvent>& event) {
    // Each call holds the weapon it calls, which may leave the slot meanwhile.
    if (event->getOldState() == PlayerState::AimingWeapon) {
        std::shared_ptr<TWWeapon::Weapon> weapon = weapons[0];
        if (weapon) weapon->onAimEnd();
    }
    if (event->getNewState() == PlayerState::AimingWeapon) {
        std::shared_ptr<TWWeapon::Weapon> weapon = weapons[0];
        if (weapon) weapon->onAimStart();
    }
}

namespace {

// The weapon in hand while the player aims it; empty otherwise.
std::shared_ptr<TWWeapon::Weapon> aimedWeapon(const PlayerWeaponState& weapons) {
    std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
    if (!state || state->getActionState() != PlayerState::AimingWeapon) return std::shared_ptr<TWWeapon::Weapon>();
    return weapons.getActiveWeapon();
}

}  // namespace

void PlayerWeaponState::firePressed() {
    if (std::shared_ptr<TWWeapon::Weapon> weapon = aimedWeapon(*this)) weapon->onFirePressed();
}

void PlayerWeaponState::fireReleased() {
    if (std::shared_ptr<TWWeapon::Weapon> weapon = aimedWeapon(*this)) weapon->onFireReleased();
}

void PlayerWeaponState::secondaryFirePressed() {
    if (std::shared_ptr<TWWeapon::Weapon> weapon = aimedWeapon(*this)) weapon->onSecondaryPressed();
}

void PlayerWeaponState::secondaryFireReleased() {
    if (std::shared_ptr<TWWeapon::Weapon> weapon = aimedWeapon(*this)) weapon->onSecondaryReleased();
}

}  // namespace TWPlayer
}  // namespace Project
