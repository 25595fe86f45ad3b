#pragma once

#include <memory>

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace TWWeapon {

// What reacts when the player's zapper hits one of its bodies. The striker finds it as the
// zapped body's physics parent, asks acceptsZap and, when it answers true,
// calls zap with the same body.
class ZapperTarget {
public:
    virtual ~ZapperTarget();
    // True unless the target says otherwise.
    virtual bool acceptsZap(std::weak_ptr<Physics::PhysicsBody> body);
    virtual void zap(std::weak_ptr<Physics::PhysicsBody> body) = 0;
};

}  // namespace TWWeapon
}  // namespace Project
