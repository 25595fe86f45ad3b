#include "weapon/WeaponFactory.h"

#include "weapon/GrappleGun.h"
#include "weapon/Weapon.h"
#include "weapon/WeaponInfo.h"

namespace Project {
namespace TWWeapon {

std::shared_ptr<Weapon> createWeapon(std::int32_t type) {
    // Each weapon class joins the table here as it is built.
    switch (type) {
        case grappleGunType:
            return std::make_shared<GrappleGun>();
        default:
            return std::shared_ptr<Weapon>();
    }
}

}  // namespace TWWeapon
}  // namespace Project
