#pragma once

#include <string>

#include "foundation/signal/SignalSlotListener.h"
#include "object/Resettable.h"
#include "signal/logic/SignalComponent.h"

namespace Project {
namespace TWSignal {

// A flip-flop with the slots "set", "clear" and "flip". Each step "flip"
// toggles the state once per rising edge; then "set" alone turns it on,
// "clear" alone off, and both together give the opposite of the favour-clear
// flag. Its output is the state; a reset restores the state it started with.
class SignalBit : public SignalComponent, public SignalSlotListener, public TWObject::Resettable {
public:
    SignalBit();
    ~SignalBit() override;

    bool isSignalOn() const override;
    void onSlotSignal(const std::string& slotName) override;
    void reset() override;

    bool inPhase4() const override;
    void updatePhase4(World::PhaseContext& context) override;
    // "SetAtStart" becomes the state and the reset state, "FavorClear" the
    // favour-clear flag, each when present.
    void parse(TWMap::ParseContext& context) override;

private:
    // Reports the change.
    void setState(bool value);

    bool state;
    bool resetState;
    bool favorClear;
};

}  // namespace TWSignal
}  // namespace Project
