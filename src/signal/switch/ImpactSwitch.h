#pragma once

#include <memory>

#include "object/target/ImpactTarget.h"
#include "signal/switch/StruckSwitch.h"
#include "signal/switch/SwitchSounds.h"

namespace Project {
namespace TWObject {

// A switch flipped by what hits it: arrows, the grapple claw, explosions
// ("object/switch/impact"). Each counted hit plays its new state's sound.
class ImpactSwitch : public StruckSwitch, public TWWeapon::ImpactTarget {
public:
    ImpactSwitch();
    ~ImpactSwitch() override;

    int getBaseSpriteKind() const override { return 2; }
    int getSymbolSpriteKind() const override { return 2; }

    // A toggle switch always; a permanent or button switch while off.
    bool acceptsImpact(std::weak_ptr<Physics::PhysicsBody> body) override;
    void impact(std::weak_ptr<Physics::PhysicsBody> body) override;

protected:
    virtual void playSwitchSound(bool on);

private:
    SwitchSounds sounds;
};

}  // namespace TWObject
}  // namespace Project
