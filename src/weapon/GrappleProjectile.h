#pragma once

#include <memory>

#include "weapon/PointProjectile.h"

namespace Project {
namespace TWWeapon {

class GrappleGun;

// The grapple gun's claw: a point projectile that tells the gun that fired
// it where it struck. Only the gun owns it; the world holds it weakly.
class GrappleProjectile : public TWObject::PointProjectile {
public:
    GrappleProjectile(const std::weak_ptr<GrappleGun>& gun, const Math::Vector2& start);
    ~GrappleProjectile() override;

protected:
    void onHit(const Physics::RayCastHit& hit) override;

private:
    std::weak_ptr<GrappleGun> gun;
};

}  // namespace TWWeapon
}  // namespace Project
