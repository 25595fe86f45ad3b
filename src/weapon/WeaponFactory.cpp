/*
 * Maps weapon type numbers to new weapon objects, and to the renderables that draw them on stands,
 * through two parallel switch tables. createWeapon first asks an optional maker kept in a
 * function-local static, which setStandInWeaponMaker replaces. createWeaponRenderable has no such
 * hook and always uses its table.
 */
#include "weapon/WeaponFactory.h"

#include "weapon/Crossbow.h"
#include "weapon/CrossbowRenderable.h"
#include "weapon/GrappleGun.h"
#include "weapon/GrappleGunRenderable.h"
#include "weapon/PolarityBeam.h"
#include "weapon/PolarityBeamRenderable.h"
#include "weapon/PlatformGun.h"
#include "weapon/PlatformGunRenderable.h"
#include "weapon/Weapon.h"
#include "weapon/WeaponInfo.h"
#include "weapon/WeaponRenderable.h"

namespace Project {
namespace TWWeapon {

namespace {

WeaponMaker& standInMaker() {
    // A function-local static is constructed on its first call, whichever of the functions below
    // makes that call.
    static WeaponMaker maker;
    return maker;
}

}  // namespace

std::shared_ptr<Weapon> createWeapon(std::int32_t type) {
    if (standInMaker()) {
        // An empty result from the maker is not final: the call falls through to the table below.
        if (std::shared_ptr<Weapon> weapon = standInMaker()(type)) return weapon;
    }
    // Each weapon class joins the table here as it is built.
    switch (type) {
        case platformGunType:
            return std::make_shared<PlatformGun>();
        case gravityCrossbowType:
            return std::make_shared<Crossbow>();
        case grappleGunType:
            return std::make_shared<GrappleGun>();
        case polarityBeamType:
            return std::make_shared<PolarityBeam>();
        // noWeaponType lands here along with any unknown number.
        default:
            return std::shared_ptr<Weapon>();
    }
}

std::shared_ptr<WeaponRenderable> createWeaponRenderable(std::int32_t type) {
    // Each weapon's renderable joins the table here as it is built.
    switch (type) {
        case platformGunType:
            return std::make_shared<PlatformGunRenderable>();
        case gravityCrossbowType:
            return std::make_shared<CrossbowRenderable>();
        case grappleGunType:
            return std::make_shared<GrappleGunRenderable>();
        case polarityBeamType:
            return std::make_shared<PolarityBeamRenderable>();
        default:
            return std::shared_ptr<WeaponRenderable>();
    }
}

void setStandInWeaponMaker(const WeaponMaker& maker) { standInMaker() = maker; }

}  // namespace TWWeapon
}  // namespace Project
