#pragma once

#include <memory>

#include "object/target/ZapperTarget.h"
#include "signal/switch/StruckSwitch.h"

namespace Project {
namespace TWObject {

// A switch the player's zapper flips ("object/switch/zapper"); silent.
class ZapperSwitch : public StruckSwitch, public TWWeapon::ZapperTarget {
public:
    ZapperSwitch();
    ~ZapperSwitch() override;

    int getBaseSpriteKind() const override { return 1; }
    int getSymbolSpriteKind() const override { return 1; }

    // A toggle switch always; a permanent or button switch while off.
    bool acceptsZap(std::weak_ptr<Physics::PhysicsBody> body) override;
    void zap(std::weak_ptr<Physics::PhysicsBody> body) override;
};

}  // namespace TWObject
}  // namespace Project
