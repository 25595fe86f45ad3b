#include "signal/logic/SignalSwitch.h"

#include "foundation/misc/TextHelpers.h"
#include "foundation/setting/SettingHandle.h"

namespace Project {
namespace TWSignal {

namespace {

// Steps an index by one either way, wrapping at the ends of the int range
// (a property setter may have put it at either end).
std::int32_t stepIndex(std::int32_t index, std::int32_t step) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(index) + static_cast<std::uint32_t>(step));
}

}  // namespace

SignalSwitch::SignalSwitch() : switchIndex(0) {
    addSlot("next");
    addSlot("previous");
}

SignalSwitch::~SignalSwitch() {}

void SignalSwitch::onSlotSignal(const std::string& slotName) {
    if (slotName == "next") {
        setSwitchIndex(stepIndex(switchIndex, 1));
    } else if (slotName == "previous") {
        setSwitchIndex(stepIndex(switchIndex, -1));
    }
}

void SignalSwitch::reset() { setSwitchIndex(0); }

void SignalSwitch::setProperty(const std::string& name, const Setting::SettingHandle& value) {
    if (Misc::equalsIgnoreCase(name, "SwitchIndex")) setSwitchIndex(value.getInt());
}

void SignalSwitch::setSwitchIndex(std::int32_t value) {
    if (value == switchIndex) return;
    switchIndex = value;
    signalChanged();  // the selection is part of every answer
}

bool SignalSwitch::inPhase4() const { return true; }

void SignalSwitch::updatePhase4(World::PhaseContext& context) { updateSlots(); }

std::uint32_t SignalSwitch::selectedPosition(std::uint32_t count) const {
    if (count == 0) return 0;
    const std::int64_t c = count;
    return static_cast<std::uint32_t>(((switchIndex % c) + c) % c);
}

}  // namespace TWSignal
}  // namespace Project
