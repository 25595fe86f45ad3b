/*
 * Keeps the texts read from the map's "Messages" list and an index into them. Each change of index
 * goes through refreshText, which sets newMessage, so the auto-advance in updatePhase6 waits for
 * the new text to be fully out before it arms its timer. The "next" and "previous" slots are
 * sampled in phase 4 and arrive through onSlotSignal, before phase 6 types the text.
 */
#include "signal/trigger/MessageScreenQueued.h"

#include <algorithm>

#include "foundation/misc/TextHelpers.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/PropertyList.h"
#include "foundation/property/StringProperty.h"
#include "foundation/setting/SettingManager.h"
#include "geometry/world/PhaseContext.h"
#include "level/map/MapObject.h"

namespace Project {
namespace TWObject {

MessageScreenQueued::MessageScreenQueued()
    : index(0),
      autoAdvance(std::make_shared<Property::BoolProperty>("AutoAdvance", false)),
      wrap(std::make_shared<Property::BoolProperty>("MessageIndexWrap", true)),
      newMessage(false) {
    addProperty(autoAdvance);
    addProperty(wrap);
    addSlot("next");
    addSlot("previous");
}

MessageScreenQueued::~MessageScreenQueued() {}

void MessageScreenQueued::parseMessages(const Map::MapObject& mapObject) {
    std::shared_ptr<Property::PropertyList> list =
        std::dynamic_pointer_cast<Property::PropertyList>(mapObject.findProperty("Messages"));
    if (!list) return;
    for (std::uint32_t i = 0; i < list->count(); ++i) {
        std::shared_ptr<Property::Property> item = list->getItem(i);
        std::shared_ptr<Property::StringProperty> text = std::dynamic_pointer_cast<Property::StringProperty>(item);
        // Items that are not string properties still count, with their value text.
        messages.add(text ? text->getValue() : item->getValueText());
    }
}

void MessageScreenQueued::updatePhase4(World::PhaseContext&) { updateSlots(); }

void MessageScreenQueued::onSlotSignal(const std::string& slotName) {
    if (Misc::equalsIgnoreCase(slotName, "next")) {
        nextMessage();
    } else if (Misc::equalsIgnoreCase(slotName, "previous")) {
        previousMessage();
    }
}

void MessageScreenQueued::setProperty(const std::string& name, const Setting::SettingHandle& value) {
    if (Misc::equalsIgnoreCase(name, "MessageIndex")) setMessageIndex(value.getInt());
    // The name still reaches the base setter after the index is applied.
    PropertySettableMap::setProperty(name, value);
}

std::string MessageScreenQueued::getText() const {
    return messages.isEmpty() ? std::string() : messages.get(index);
}

void MessageScreenQueued::refreshText() {
    newMessage = true;
    MessageScreen::refreshText();
}

void MessageScreenQueued::nextMessage() {
    if (messages.isEmpty()) return;
    // With three texts and index 2 this test fails, so the index either wraps to 0 or stays, and
    // the typing is not restarted.
    if (index + 1 < messages.size()) {
        ++index;
    } else if (wrap->getValue()) {
        index = 0;
    } else {
        return;
    }
    refreshText();
}

void MessageScreenQueued::previousMessage() {
    if (messages.isEmpty()) return;
    if (index > 0) {
        --index;
    } else if (wrap->getValue()) {
        index = messages.size() - 1;
    } else {
        return;
    }
    refreshText();
}

void MessageScreenQueued::setMessageIndex(int newIndex) {
    if (messages.isEmpty()) return;
    // The cast turns -1 into 4294967295, so with three texts the index becomes 2.
    index = std::min(static_cast<std::uint32_t>(newIndex), messages.size() - 1);
    refreshText();
}

void MessageScreenQueued::updatePhase6(World::PhaseContext& context) {
    // Taken before the base update, so the frame on which the typing finishes shows as a change
    // from incomplete to complete.
    const bool wasComplete = getSequencer().isComplete();
    MessageScreen::updatePhase6(context);
    if (!autoAdvance->getValue() || messages.isEmpty()) return;
    // A non-progressive text is out at once, so its timer starts on the first frame after the
    // change.
    if (newMessage && (!isProgressive() || (!wasComplete && getSequencer().isComplete()))) {
        advanceTimer = Timing::Time(Setting::findSetting("message.screen.autoAdvanceTime").getInt());
        newMessage = false;
    }
    if (advanceTimer > Timing::Time()) {
        advanceTimer -= context.getTime();
        // nextMessage refreshes the text and so re-arms the wait. At the last text without wrap it
        // returns early, newMessage stays false and advancing stops.
        if (advanceTimer <= Timing::Time()) nextMessage();
    }
}

}  // namespace TWObject
}  // namespace Project
