#pragma once

namespace Project {
namespace TWMap {
class ObjectFactoryRegistry;
}  // namespace TWMap

namespace TWWeapon {

// Lets the level loader make the weapon layer's level objects (weapon
// stands and the weapon-confiscation gate). The entry point calls it once.
void registerWeaponFactories(TWMap::ObjectFactoryRegistry& registry);

}  // namespace TWWeapon
}  // namespace Project
