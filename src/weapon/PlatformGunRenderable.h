#pragma once

#include <memory>

#include "weapon/WeaponRenderable.h"

namespace Project {
namespace Texture {
class Sprite;
}  // namespace Texture

namespace TWWeapon {

// The platform gun as the player holds it or a stand shows it: the sprite
// "weapon/platformGun/color/body" at the slot.
class PlatformGunRenderable : public WeaponRenderable {
public:
    PlatformGunRenderable();
    ~PlatformGunRenderable() override;

    // Nothing when the sprite is missing or does not bind.
    void draw(const Animation::PoseSlotDrawInfo& info) const override;

private:
    std::shared_ptr<const Texture::Sprite> body;
};

}  // namespace TWWeapon
}  // namespace Project
