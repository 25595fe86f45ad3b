#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Project {
namespace TWWeapon {

class Weapon;
class WeaponRenderable;

// A new weapon of the type, not yet in any world; empty for type 4 (no
// weapon), for any number outside the table and for a type whose weapon
// class this build does not have yet.
std::shared_ptr<Weapon> createWeapon(std::int32_t type);
// What draws a weapon of the type on a stand; empty as createWeapon is.
std::shared_ptr<WeaponRenderable> createWeaponRenderable(std::int32_t type);

// Asked by createWeapon before its own table, while set: a maker whose
// weapon (when it makes one) is taken in place of the table's. Lets tests
// carry weapons whose classes are not part of what they test; an empty
// function removes it.
typedef std::function<std::shared_ptr<Weapon>(std::int32_t)> WeaponMaker;
void setStandInWeaponMaker(const WeaponMaker& maker);

}  // namespace TWWeapon
}  // namespace Project
