#pragma once

#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"

namespace Project {
namespace TWPlayer {

// Raised by the player's physics object when an explosion reaches the
// player: how much of it did, above 0 (about 1 and more for a full hit).
class PlayerDangerEvent final : public Event::BaseEvent {
public:
    explicit PlayerDangerEvent(float dangerLevel) : dangerLevel(dangerLevel) {}

    static Event::EventType staticType() { return Event::PlayerDangerEventType; }
    Event::EventType getType() const override { return staticType(); }

    float getDangerLevel() const { return dangerLevel; }

private:
    float dangerLevel;
};

}  // namespace TWPlayer
}  // namespace Project
