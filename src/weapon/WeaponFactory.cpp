#include "weapon/WeaponFactory.h"

#include "weapon/Weapon.h"
#include "weapon/WeaponInfo.h"

namespace Project {
namespace TWWeapon {

std::shared_ptr<Weapon> createWeapon(std::int32_t type) {
    // Each weapon class joins the table here as it is built.
    switch (type) {
        default:
            return std::shared_ptr<Weapon>();
    }
}

}  // namespace TWWeapon
}  // namespace Project
