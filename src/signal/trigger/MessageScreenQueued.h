#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/signal/SignalSlotListener.h"
#include "signal/trigger/MessageScreen.h"

namespace Project {
namespace Property {
class BoolProperty;
}

namespace TWObject {

// A message screen holding a list of texts ("Messages") and showing one at a
// time: its "next" and "previous" inputs step through them (wrapping round
// with "MessageIndexWrap"), a property setter can choose one by
// "MessageIndex", and with "AutoAdvance" it goes on by itself a while
// ("message.screen.autoAdvanceTime") after each text is out.
class MessageScreenQueued : public MessageScreen, public TWSignal::SignalSlotListener {
public:
    MessageScreenQueued();
    ~MessageScreenQueued() override;

    bool inPhase4() const override { return true; }
    // Samples the "next" and "previous" inputs.
    void updatePhase4(World::PhaseContext& context) override;
    void updatePhase6(World::PhaseContext& context) override;
    void onSlotSignal(const std::string& slotName) override;
    // "MessageIndex" (any letter case) chooses a text; every other name is a
    // settable property.
    void setProperty(const std::string& name, const Setting::SettingHandle& value) override;

    // The current text; empty while there are none.
    std::string getText() const override;
    void refreshText() override;

    // Each does nothing without texts; at an end without wrap nothing
    // changes (the typing is not restarted).
    void nextMessage();
    void previousMessage();
    // The smaller of index (taken as unsigned, so a negative one selects
    // the last) and the last index.
    void setMessageIndex(int index);

    std::uint32_t getMessageIndex() const { return index; }
    std::uint32_t getMessageCount() const { return messages.size(); }

protected:
    void parseMessages(const Map::MapObject& mapObject) override;

private:
    Container::Vector<std::string> messages;
    std::uint32_t index;
    std::shared_ptr<Property::BoolProperty> autoAdvance;
    std::shared_ptr<Property::BoolProperty> wrap;
    Timing::Time advanceTimer;
    bool newMessage;
};

}  // namespace TWObject
}  // namespace Project
