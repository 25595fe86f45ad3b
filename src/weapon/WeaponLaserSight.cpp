/*
 * Defines the laser sight's constructor, destructor and per-frame update, all with empty bodies.
 */
#include "weapon/WeaponLaserSight.h"

namespace Project {
namespace TWWeapon {

WeaponLaserSight::WeaponLaserSight() {}

WeaponLaserSight::~WeaponLaserSight() {}

void WeaponLaserSight::update() {}

}  // namespace TWWeapon
}  // namespace Project
