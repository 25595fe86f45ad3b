/*
 * The claw holds only a weak pointer to the gun that fired it and passes each ray hit back to that
 * gun.
 */
#include "weapon/GrappleProjectile.h"

#include "weapon/GrappleGun.h"

namespace Project {
namespace TWWeapon {

GrappleProjectile::GrappleProjectile(const std::weak_ptr<GrappleGun>& gun, const Math::Vector2& start) : gun(gun) {
    setPosition(start);
}

GrappleProjectile::~GrappleProjectile() {}

void GrappleProjectile::onHit(const Physics::RayCastHit& hit) {
    // If the gun is already gone, the hit is dropped.
    if (std::shared_ptr<GrappleGun> owner = gun.lock()) owner->onClawHit(hit);
}

}  // namespace TWWeapon
}  // namespace Project
