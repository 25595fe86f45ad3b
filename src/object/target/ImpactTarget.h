#pragma once

#include <memory>

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace TWWeapon {

// What reacts when a projectile, the grapple claw or an explosion strikes one of its bodies. The striker finds it as the
// struck body's physics parent, asks acceptsImpact and, when it answers true,
// calls impact with the same body.
class ImpactTarget {
public:
    virtual ~ImpactTarget();
    // True unless the target says otherwise.
    virtual bool acceptsImpact(std::weak_ptr<Physics::PhysicsBody> body);
    virtual void impact(std::weak_ptr<Physics::PhysicsBody> body) = 0;
};

}  // namespace TWWeapon
}  // namespace Project
