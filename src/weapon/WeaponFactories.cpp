#include "weapon/WeaponFactories.h"

#include "level/parser/ObjectFactoryRegistry.h"
#include "weapon/WeaponStand.h"

namespace Project {
namespace TWWeapon {

void registerWeaponFactories(TWMap::ObjectFactoryRegistry& registry) {
    registry.setFactory("WeaponStand", &createWeaponStand);
}

}  // namespace TWWeapon
}  // namespace Project
