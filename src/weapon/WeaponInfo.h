#pragma once

#include <cstdint>
#include <string>

namespace Project {
namespace TWWeapon {

// The weapon types, by their fixed numbers (levels and stands name them by
// number); noWeaponType, and any number outside 0 to 3, means no weapon.
enum WeaponType : std::int32_t {
    grappleGunType = 0,
    platformGunType = 1,
    gravityCrossbowType = 2,
    polarityBeamType = 3,
    noWeaponType = 4
};

// Which weapon, as a value: its type and a type-specific option (the
// crossbow's arrow, 0 newton or 1 kepler; the polarity beam's polarity,
// 0 blue or 1 red; 0 for the others). Weapon stands hold one, and the
// player's exchanges compare them.
struct WeaponInfo {
    WeaponInfo() : type(noWeaponType), option(0) {}
    explicit WeaponInfo(std::int32_t type, std::int32_t option = 0) : type(type), option(option) {}

    bool operator==(const WeaponInfo& other) const { return type == other.type && option == other.option; }
    bool operator!=(const WeaponInfo& other) const { return !(*this == other); }

    std::int32_t type;
    std::int32_t option;
};

// "Grapple Gun", "Platform Gun", "Gravity Crossbow", "Polarity Beam"; empty
// for any other number.
std::string weaponTypeName(std::int32_t type);

}  // namespace TWWeapon
}  // namespace Project
