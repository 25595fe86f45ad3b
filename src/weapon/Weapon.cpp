#include "weapon/Weapon.h"

#include "weapon/WeaponLaserSight.h"
#include "weapon/WeaponRenderable.h"

namespace Project {
namespace TWWeapon {

Weapon::Weapon() {}

Weapon::~Weapon() {}

void Weapon::addedToWorld(World::GameWorld& world) { onAddedToWorld(world); }

void Weapon::updatePhase2(World::PhaseContext& context) { updateForces(context); }

void Weapon::updatePhase4(World::PhaseContext& context) { updateLogic(context); }

bool Weapon::mayStopAiming() const { return true; }

bool Weapon::maySwitchAway() const { return true; }

bool Weapon::mayStartAim() const { return true; }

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

WeaponInfo Weapon::getWeaponInfo() const { return WeaponInfo(getWeaponType(), 0); }

void Weapon::onAddedToWorld(World::GameWorld&) {}

void Weapon::updateForces(World::PhaseContext&) {}

void Weapon::updateLogic(World::PhaseContext&) {}

}  // namespace TWWeapon
}  // namespace Project
