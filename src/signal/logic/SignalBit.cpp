/*
 * A stored one-bit memory that reports its changes. The set and clear slots act in phase 4, and
 * flip acts as soon as its slot signals. A reset returns the bit to its start value.
 */
#include "signal/logic/SignalBit.h"

#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWSignal {

SignalBit::SignalBit() : state(false), resetState(false), favorClear(false) {
    setReportsChanges(true);
    addSlot("set");
    addSlot("clear");
    // Flip is handled at once in onSlotSignal, while set and clear are polled in phase 4.
    addSlot("flip");
}

SignalBit::~SignalBit() {}

bool SignalBit::isSignalOn() const { return state; }

void SignalBit::onSlotSignal(const std::string& slotName) {
    if (slotName == "flip") setState(!state);
}

void SignalBit::reset() { setState(resetState); }

bool SignalBit::inPhase4() const { return true; }

void SignalBit::updatePhase4(World::PhaseContext& context) {
    updateSlots();
    const bool setOn = isSlotOn("set");
    const bool clearOn = isSlotOn("clear");
    // When set and clear are both on, set wins unless FavorClear is given. For example, with state
    // false and favorClear false, the second branch turns the bit on.
    if (state && clearOn && !(setOn && !favorClear)) {
        setState(false);
    } else if (!state && setOn && !(clearOn && favorClear)) {
        setState(true);
    }
}

void SignalBit::setState(bool value) {
    // Leaving an unchanged state untouched avoids signalling a change that did not happen.
    if (value == state) return;
    state = value;
    signalChanged();
}

void SignalBit::parse(TWMap::ParseContext& context) {
    bool atStart = state;
    if (TWMap::readMapObjectBool(*context.mapObject, "SetAtStart", atStart)) {
        // SetAtStart becomes both the reset value and the current state. The current state is set
        // through setState, so a change is reported.
        resetState = atStart;
        setState(atStart);
    }
    TWMap::readMapObjectBool(*context.mapObject, "FavorClear", favorClear);
}

}  // namespace TWSignal
}  // namespace Project
