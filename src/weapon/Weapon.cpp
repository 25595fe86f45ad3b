/*
 * Default behaviour for every weapon, plus the checks against the current player that the base
 * class uses. The phase hooks and addedToWorld only forward to the protected updateForces,
 * updateLogic and onAddedToWorld, so subclasses override those rather than the phase methods.
 * canFire, isCurrent and isCurrentAndAiming look up the current player's parts on each call and
 * answer false when a part is absent.
 */
#include "weapon/Weapon.h"

#include "foundation/setting/SettingManager.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "weapon/ReticuleRequest.h"
#include "weapon/WeaponLaserSight.h"
#include "weapon/WeaponRenderable.h"

namespace Project {
namespace TWWeapon {

namespace {

// Only the AimingWeapon action state counts, and a missing player state counts as not aiming.
bool playerAimsWeapon() {
    std::shared_ptr<TWPlayer::PlayerState> state =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerState);
    return state && state->getActionState() == TWPlayer::PlayerState::AimingWeapon;
}

std::shared_ptr<TWPlayer::PlayerWeaponState> playerWeapons() {
    return TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
}

}  // namespace

Weapon::Weapon() {}

Weapon::~Weapon() {}

void Weapon::addedToWorld(World::GameWorld& world) { onAddedToWorld(world); }

void Weapon::updatePhase2(World::PhaseContext& context) { updateForces(context); }

void Weapon::updatePhase4(World::PhaseContext& context) { updateLogic(context); }

bool Weapon::mayStopAiming() const { return true; }

bool Weapon::maySwitchAway() const { return true; }

bool Weapon::mayStartAim() const { return true; }

// All three conditions must hold; a missing weapon state blocks firing even while the player aims.
bool Weapon::canFire() const {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = playerWeapons();
    return playerAimsWeapon() && weapons && weapons->isAimPoseReady();
}

bool Weapon::isAimValid() const { return true; }

bool Weapon::usesAimRay() const { return true; }

Physics::FixtureFilter Weapon::getAimFilter() const { return TWPlayer::PlayerWeaponState::getAimRayFilter(); }

// The setting is looked up by key on every call, so a changed value takes effect on the next aim.
double Weapon::getAimRange() const { return Setting::findSetting("weapon.defaultMaxDist").getDouble(); }

OpenGL::Color Weapon::getAimColor() const { return OpenGL::Color(OpenGL::Color::red, 1.0f); }

bool Weapon::getReticulePart(ReticuleRequest&) const { return false; }

void Weapon::drawHud() {}

bool Weapon::isCurrent() const {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons = playerWeapons();
    // Compares object identity, not type: another weapon of the same type in the active slot is
    // not current.
    return weapons && weapons->getActiveWeapon().get() == this;
}

bool Weapon::isCurrentAndAiming() const { return isCurrent() && playerAimsWeapon(); }

Math::Vector2 Weapon::getBarrelOffset() const { return Math::Vector2(64.0, 16.0); }

Math::Vector2 Weapon::getForegripOffset() const { return Math::Vector2(); }

bool Weapon::hasLookTarget() const { return false; }

Math::Vector2 Weapon::getLookTarget() const { return Math::Vector2(); }

std::shared_ptr<WeaponLaserSight> Weapon::getLaserSight() const { return std::shared_ptr<WeaponLaserSight>(); }

bool Weapon::hasCameraTarget() const { return false; }

Math::Vector2 Weapon::getCameraTarget() const { return Math::Vector2(); }

void Weapon::onActivate() {}

void Weapon::onDeactivate() {}

void Weapon::onDiscard() {}

void Weapon::onAimStart() {}

void Weapon::onAimEnd() {}

void Weapon::onFirePressed() {}

void Weapon::onFireReleased() {}

void Weapon::onSecondaryPressed() {}

void Weapon::onSecondaryReleased() {}

void Weapon::onWeaponSpecial() {}

void Weapon::onAdjustShotUp() {}

void Weapon::onAdjustShotDown() {}

void Weapon::setOption(const WeaponInfo&) {}

// Always option 0; weapons that carry an option, such as PolarityBeam, override both this and
// setOption so the option survives a round trip.
WeaponInfo Weapon::getWeaponInfo() const { return WeaponInfo(getWeaponType(), 0); }

void Weapon::onAddedToWorld(World::GameWorld&) {}

void Weapon::updateForces(World::PhaseContext&) {}

void Weapon::updateLogic(World::PhaseContext&) {}

}  // namespace TWWeapon
}  // namespace Project
