#include "signal/logic/SignalBit.h"

#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWSignal {

SignalBit::SignalBit() : state(false), resetState(false), favorClear(false) {
    addSlot("set");
    addSlot("clear");
    addSlot("flip");
}

SignalBit::~SignalBit() {}

bool SignalBit::isSignalOn() const { return state; }

void SignalBit::onSlotSignal(const std::string& slotName) {
    if (slotName == "flip") state = !state;
}

void SignalBit::reset() { state = resetState; }

bool SignalBit::inPhase4() const { return true; }

void SignalBit::updatePhase4(World::PhaseContext& context) {
    updateSlots();
    const bool setOn = isSlotOn("set");
    const bool clearOn = isSlotOn("clear");
    if (state && clearOn && !(setOn && !favorClear)) {
        state = false;
    } else if (!state && setOn && !(clearOn && favorClear)) {
        state = true;
    }
}

void SignalBit::parse(TWMap::ParseContext& context) {
    if (TWMap::readMapObjectBool(*context.mapObject, "SetAtStart", state)) resetState = state;
    TWMap::readMapObjectBool(*context.mapObject, "FavorClear", favorClear);
}

}  // namespace TWSignal
}  // namespace Project
