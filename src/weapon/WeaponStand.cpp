#include "weapon/WeaponStand.h"

namespace Project {
namespace TWWeapon {

WeaponStand::WeaponStand() {}

WeaponStand::~WeaponStand() {}

void WeaponStand::setWeapon(const WeaponInfo& info) { weaponInfo = info; }

bool WeaponStand::hasWeapon() const { return weaponInfo.type != noWeaponType; }

}  // namespace TWWeapon
}  // namespace Project
