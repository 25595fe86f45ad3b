#pragma once

#include <cstdint>

#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"

namespace Project {
namespace TWPlayer {

// Raised by the player's action state on every change of state: the state
// now stored and the one it replaced (PlayerState::ActionState numbers).
class PlayerActionStateEvent final : public Event::BaseEvent {
public:
    PlayerActionStateEvent(std::int32_t newState, std::int32_t oldState) : newState(newState), oldState(oldState) {}

    static Event::EventType staticType() { return Event::PlayerActionStateEventType; }
    Event::EventType getType() const override { return staticType(); }

    std::int32_t getNewState() const { return newState; }
    std::int32_t getOldState() const { return oldState; }

private:
    std::int32_t newState;
    std::int32_t oldState;
};

}  // namespace TWPlayer
}  // namespace Project
