#include "weapon/WeaponFactories.h"

#include <memory>

#include "level/parser/ObjectFactoryRegistry.h"
#include "weapon/WeaponConfiscationGate.h"
#include "weapon/WeaponStand.h"

namespace Project {
namespace TWWeapon {

void registerWeaponFactories(TWMap::ObjectFactoryRegistry& registry) {
    registry.setFactory("WeaponStand", &createWeaponStand);
    // An energy gate of the type of exactly this name takes the player's
    // weapons; types derived from it are plain gates.
    registry.setTypeFactory("WeaponConfiscationGate", [](const Map::MapObject&) {
        return TWMap::makeCreatedObject(std::make_shared<TWObject::WeaponConfiscationGate>());
    });
}

}  // namespace TWWeapon
}  // namespace Project
