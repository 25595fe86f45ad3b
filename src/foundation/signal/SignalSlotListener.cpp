/*
 * Each slot pairs a name with a receiver of its own and the state it had at its last sample.
 * updateSlots compares each receiver's live answer with that state, calling onSlotSignal on every
 * off-to-on change. To spare unwired listeners the per-step sampling, whether any slot has a
 * sender is cached against the connection generation from SignalConnection and counted again only
 * when that generation moves or a slot is added.
 */
#include "foundation/signal/SignalSlotListener.h"

#include "foundation/signal/SignalConnection.h"
#include "foundation/signal/SignalReceiver.h"

namespace Project {
namespace TWSignal {

SignalSlotListener::ReceiverSlot::ReceiverSlot() : lastOn(false), receiver() {}

SignalSlotListener::SignalSlotListener() : anyWired(false), wiringCheckedAt(0) {}

SignalSlotListener::~SignalSlotListener() {}

void SignalSlotListener::onSlotSignal(const std::string& slotName) {}

bool SignalSlotListener::addSlot(const std::string& name) {
    if (slots.contains(name)) return false;
    ReceiverSlot slot;
    slot.receiver = std::make_shared<SignalReceiver>();
    // Clears the noted generation so that the next updateSlots counts the wiring again, now
    // including the new slot.
    wiringCheckedAt = 0;
    return slots.add(name, slot);
}

bool SignalSlotListener::isSlotOn(const std::string& name) const {
    const ReceiverSlot* slot = slots.getPointer(name);
    return slot && slot->receiver->isSignalOn();
}

void SignalSlotListener::updateSlots() {
    const std::uint64_t generation = getConnectionGeneration();
    // The count is redone only after some connection anywhere has changed; between changes the
    // cached anyWired stands.
    if (wiringCheckedAt != generation) {
        wiringCheckedAt = generation;
        anyWired = false;
        for (auto position = slots.begin(); position != slots.end(); ++position) {
            anyWired = anyWired || position->second.receiver->hasSenders();
        }
        if (!anyWired) {
            // What sampling unwired slots gives: off, and no edge.
            for (auto position = slots.begin(); position != slots.end(); ++position) position->second.lastOn = false;
        }
    }
    if (!anyWired) return;
    for (auto position = slots.begin(); position != slots.end(); ++position) {
        ReceiverSlot& slot = position->second;
        const bool previous = slot.lastOn;
        // Only off followed by on fires: false then true calls onSlotSignal, true then true and
        // true then false do not.
        slot.lastOn = slot.receiver->isSignalOn();
        if (!previous && slot.lastOn) onSlotSignal(position->first);
    }
}

Iterator::Iterator<SignalSlotListener::SlotEntry> SignalSlotListener::getSlots() const { return slots.getIterator(); }

std::shared_ptr<SignalReceiver> SignalSlotListener::getSlotReceiver(const std::string& name) const {
    const ReceiverSlot* slot = slots.getPointer(name);
    return slot ? slot->receiver : std::shared_ptr<SignalReceiver>();
}

}  // namespace TWSignal
}  // namespace Project
