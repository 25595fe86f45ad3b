#pragma once

#include <memory>

#include "object/target/ZapperTarget.h"
#include "signal/switch/BaseSymbolSwitchHoldable.h"

namespace Project {
namespace TWObject {

// A carryable zapper switch: the player's zapper flips it, also while the
// player carries it; picking it up never does. The hollow look
// ("ZapSwitchHoldableHollow") draws no symbol. It plays no sound.
class ZapSwitchHoldable : public BaseSymbolSwitchHoldable, public TWWeapon::ZapperTarget {
public:
    ZapSwitchHoldable();
    ~ZapSwitchHoldable() override;

    // The look from the type's own name, then the switch prop's parse.
    void parse(TWMap::ParseContext& context) override;
    int getBaseSpriteKind() const override { return hollow ? 6 : 5; }
    int getSymbolSpriteKind() const override { return 1; }
    bool showsSymbol() const override { return !hollow; }

    bool acceptsZap(std::weak_ptr<Physics::PhysicsBody> body) override;
    void zap(std::weak_ptr<Physics::PhysicsBody> body) override;

    bool isHollow() const { return hollow; }

private:
    bool hollow;
};

}  // namespace TWObject
}  // namespace Project
