#pragma once

#include <memory>
#include <string>

#include "object/Activator.h"
#include "object/PropertySettableMap.h"
#include "signal/switch/BaseSymbolRenderedSwitch.h"
#include "signal/switch/SwitchSounds.h"

namespace Project {
namespace Property {
class StringProperty;
}  // namespace Property

namespace TWObject {

// A switch on the back wall that the player flips with the activate action
// within its activation area ("object/switch/activator"). It has no body:
// nothing collides with it. Its prompt is its "Tooltip" when that is set
// (a property setter may change it by "tooltip"), else the type's verb.
class ActivatorSwitch : public BaseSymbolRenderedSwitch, public Activator, public PropertySettableMap {
public:
    ActivatorSwitch();
    ~ActivatorSwitch() override;

    int getBaseSpriteKind() const override { return 0; }
    int getSymbolSpriteKind() const override { return 0; }
    // "render.backObjectDepth".
    double getRenderDepth() const override;

    // The drawn switch's parameters, then "Tooltip".
    void parse(TWMap::ParseContext& context) override;
    // The activation area (when the shape list exists), the self reference,
    // then the drawing and the start state.
    void addedToWorld(World::GameWorld& world) override;

    // A toggle switch always; a permanent or button switch while off.
    bool canActivate() const override;
    // Flips the switch and plays its new state's sound.
    void activate() override;
    // The tooltip, or "Toggle", "Turn On" or "Press" by the switch type.
    std::string getPrompt() const override;

protected:
    virtual void playSwitchSound(bool on);

private:
    std::shared_ptr<Property::StringProperty> tooltip;
    SwitchSounds sounds;
};

}  // namespace TWObject
}  // namespace Project
