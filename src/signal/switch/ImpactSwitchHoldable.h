#pragma once

#include <memory>

#include "object/target/ImpactTarget.h"
#include "signal/switch/BaseSymbolSwitchHoldable.h"
#include "signal/switch/SwitchSounds.h"

namespace Project {
namespace TWObject {

// A carryable impact switch: arrows, the grapple claw and explosions flip
// it, each counted strike with its new state's sound. The hollow look
// ("ImpactSwitchHoldableHollow") draws no symbol.
class ImpactSwitchHoldable : public BaseSymbolSwitchHoldable, public TWWeapon::ImpactTarget {
public:
    ImpactSwitchHoldable();
    ~ImpactSwitchHoldable() override;

    // The look from the type's own name, then the switch prop's parse.
    void parse(TWMap::ParseContext& context) override;
    int getBaseSpriteKind() const override { return hollow ? 4 : 3; }
    int getSymbolSpriteKind() const override { return 2; }
    bool showsSymbol() const override { return !hollow; }

    bool acceptsImpact(std::weak_ptr<Physics::PhysicsBody> body) override;
    void impact(std::weak_ptr<Physics::PhysicsBody> body) override;

    bool isHollow() const { return hollow; }

private:
    bool hollow;
    SwitchSounds sounds;
};

}  // namespace TWObject
}  // namespace Project
