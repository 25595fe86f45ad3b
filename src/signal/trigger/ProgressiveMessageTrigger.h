#pragma once

#include <memory>

#include "signal/trigger/MessageTrigger.h"
#include "signal/trigger/ProgressiveMessage.h"

namespace Project {
namespace TWObject {

// Queues a transmission (or, with "MessageType" "Dialog", a line of
// dialogue) with an optional portrait. Triggers chained by "NextMessage"
// queue a whole conversation in order when the first one fires; each still
// fires by itself when its own input rises.
class ProgressiveMessageTrigger : public MessageTrigger {
public:
    ProgressiveMessageTrigger();
    ~ProgressiveMessageTrigger() override;

    void parse(TWMap::ParseContext& context) override;
    bool hasLinksToResolve() const override { return true; }
    // "NextMessage": the chain goes on to the linked trigger when it is one.
    void resolveLinks(TWMap::ParseContext& context) override;
    // Queues this message and those of the chain after it, each once: a
    // chain that leads back into itself stops where it would repeat.
    void fire() override;

    int getChannel() const { return channel; }
    const TWGame::ProgressiveMessage& getMessage() const { return message; }
    std::shared_ptr<ProgressiveMessageTrigger> getNext() const { return next.lock(); }

private:
    int channel;
    TWGame::ProgressiveMessage message;
    std::weak_ptr<ProgressiveMessageTrigger> next;
};

}  // namespace TWObject
}  // namespace Project
