/*
 * Looks up the gun's body sprite once at construction and draws it at whatever pose slot the
 * caller passes; a missing sprite draws nothing.
 */
#include "weapon/PlatformGunRenderable.h"

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace TWWeapon {

PlatformGunRenderable::PlatformGunRenderable()
    : body(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "weapon/platformGun/color/body")) {}

PlatformGunRenderable::~PlatformGunRenderable() {}

void PlatformGunRenderable::draw(const Animation::PoseSlotDrawInfo& info) const {
    if (body) body->draw(info);
}

}  // namespace TWWeapon
}  // namespace Project
