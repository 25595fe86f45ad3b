#include "weapon/WeaponFactory.h"

#include "weapon/Weapon.h"
#include "weapon/WeaponInfo.h"
#include "weapon/WeaponRenderable.h"

namespace Project {
namespace TWWeapon {

std::shared_ptr<Weapon> createWeapon(std::int32_t type) {
    // Each weapon class joins the table here as it is built.
    switch (type) {
        default:
            return std::shared_ptr<Weapon>();
    }
}

std::shared_ptr<WeaponRenderable> createWeaponRenderable(std::int32_t type) {
    // Each weapon's renderable joins the table here as it is built.
    switch (type) {
        default:
            return std::shared_ptr<WeaponRenderable>();
    }
}

}  // namespace TWWeapon
}  // namespace Project
