#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundation/container/Map.h"
#include "foundation/iterator/Iterator.h"

namespace Project {
namespace TWSignal {

class SignalReceiver;

// An object with several named inputs ("set", "clear", "toggle", ...): each
// slot owns a receiver of its own, to which senders connect like to any
// other receiver. Names are kept exactly as given; the level loader matches
// them without regard to case. A slot reports the rising edges of its input,
// sampled once per step by its owner (updateSlots), and its live state.
class SignalSlotListener {
public:
    struct ReceiverSlot {
        ReceiverSlot();
        // The slot's state when it was last sampled; false for a new slot.
        bool lastOn;
        // Created with the slot and owned by it.
        std::shared_ptr<SignalReceiver> receiver;
    };
    typedef Container::Map<std::string, ReceiverSlot> SlotTable;
    typedef std::pair<std::string, ReceiverSlot> SlotEntry;

    SignalSlotListener();
    SignalSlotListener(const SignalSlotListener&) = delete;
    SignalSlotListener& operator=(const SignalSlotListener&) = delete;
    virtual ~SignalSlotListener();

    // Called when a slot's input goes on; nothing by default.
    virtual void onSlotSignal(const std::string& slotName);

    // A new slot with a new receiver under the exact name; false, and the
    // existing slot stays, when the name is taken.
    bool addSlot(const std::string& name);
    // The live state of the named slot (its receiver asked now, not the last
    // sample); false when there is no slot of that exact name.
    bool isSlotOn(const std::string& name) const;
    // Samples every slot in name order and calls onSlotSignal with the name
    // as stored for each slot that is on now and was off at its previous
    // sample (a new slot counts as off, so a slot already on fires at its
    // first sample). The owner calls it once per world step from its own
    // update; nothing else samples the slots. A listener none of whose slots
    // is wired (most of them) looks at its slots again only when some
    // connection has changed.
    void updateSlots();
    // The slots in byte-wise name order.
    Iterator::Iterator<SlotEntry> getSlots() const;
    // The named slot's receiver; empty when there is no slot of that exact name.
    std::shared_ptr<SignalReceiver> getSlotReceiver(const std::string& name) const;

private:
    SlotTable slots;
    // Whether any slot had a sender at the connection generation noted.
    bool anyWired;
    std::uint64_t wiringCheckedAt;
};

}  // namespace TWSignal
}  // namespace Project
