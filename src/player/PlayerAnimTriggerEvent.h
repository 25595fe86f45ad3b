#pragma once

#include <cstdint>
#include <string>

#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"

namespace Project {
namespace TWPlayer {

// Raised by the player's animation state when an animation one of its two
// channels plays (0 upper body, 1 lower body) passes a trigger: the trigger's
// name and its data text. The player's audio plays footsteps and the like
// from it.
class PlayerAnimTriggerEvent final : public Event::BaseEvent {
public:
    PlayerAnimTriggerEvent(std::int32_t channel, const std::string& name, const std::string& data)
        : channel(channel), name(name), data(data) {}

    static Event::EventType staticType() { return Event::PlayerAnimTriggerEventType; }
    Event::EventType getType() const override { return staticType(); }

    std::int32_t getChannel() const { return channel; }
    const std::string& getTriggerName() const { return name; }
    const std::string& getTriggerData() const { return data; }

private:
    std::int32_t channel;
    std::string name;
    std::string data;
};

}  // namespace TWPlayer
}  // namespace Project
