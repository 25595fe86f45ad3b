/*
 * Gives each of the four weapon type numbers its display name, which the stand prompts use;
 * noWeaponType and unknown numbers get an empty string.
 */
#include "weapon/WeaponInfo.h"

namespace Project {
namespace TWWeapon {

std::string weaponTypeName(std::int32_t type) {
    switch (type) {
        case grappleGunType:
            return "Grapple Gun";
        case platformGunType:
            return "Platform Gun";
        case gravityCrossbowType:
            return "Gravity Crossbow";
        case polarityBeamType:
            return "Polarity Beam";
        default:
            return std::string();
    }
}

}  // namespace TWWeapon
}  // namespace Project
