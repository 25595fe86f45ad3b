#pragma once

#include <cstdint>
#include <string>

#include "foundation/signal/SignalSender.h"
#include "foundation/signal/SignalSlotListener.h"

namespace Project {
namespace TWMap {
struct ParseContext;
}  // namespace TWMap

namespace TWObject {

// What every switch shares, fixed or carried: an on flag sent to every
// receiver alike, the switch type, the start state and the three slots
// "turnOn", "turnOff" and "toggle" through which other signals set, clear
// or flip it. A button switch turns itself off once more than
// "switch.buttonSteps" world steps have passed since it went on.
class Switch : public TWSignal::SignalSender, public TWSignal::SignalSlotListener {
public:
    // The numbers are the ones the switch sprite tables are indexed by.
    enum SwitchType : std::int32_t { Toggle = 0, Permanent = 1, Button = 2 };

    // Off, a toggle switch, not on at start; the slots exist.
    Switch();
    ~Switch() override;

    bool isSignalOn() const override;
    // Nothing when the flag does not change; going on notes the step.
    virtual void setOn(bool value);
    // Called after every change of the flag.
    virtual void onSwitched();
    // The row of the base and of the symbol sprite table.
    virtual int getBaseSpriteKind() const = 0;
    virtual int getSymbolSpriteKind() const = 0;
    // "SwitchType", "OnAtStart", then the sender registration under the map
    // object's id.
    virtual void parseSwitch(TWMap::ParseContext& context);

    // "turnOn", "turnOff" and, for any other name, "toggle", whatever the
    // switch type.
    void onSlotSignal(const std::string& slotName) override;

    bool isOn() const { return on; }
    std::int32_t getSwitchType() const { return switchType; }
    void setSwitchType(std::int32_t type) { switchType = type; }
    bool isToggle() const { return switchType == Toggle; }
    bool isButton() const { return switchType == Button; }
    bool isOnAtStart() const { return onAtStart; }
    void setOnAtStart(bool value) { onAtStart = value; }
    std::uint32_t getOnStep() const { return onStep; }
    // Whether an activation, zap or impact counts: a toggle switch flips at
    // every use, a permanent or button switch only goes on.
    bool acceptsUse() const;

    // The slots first, then the button's time-out; once per world step.
    void updateSwitch();
    // Notes the step and applies the start state; it never switches off.
    void startInWorld();
    // Back to the start state.
    void resetSwitch();

private:
    std::int32_t switchType;
    bool on;
    bool onAtStart;
    // The world's step count when the switch last went on, or entered the
    // world.
    std::uint32_t onStep;
};

}  // namespace TWObject
}  // namespace Project
