#pragma once

#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"

namespace Project {
namespace TWPlayer {

// Raised when the player lets go of a carried prop: thrown or dropped.
class PlayerDropHoldableEvent final : public Event::BaseEvent {
public:
    explicit PlayerDropHoldableEvent(bool thrown) : thrown(thrown) {}

    static Event::EventType staticType() { return Event::PlayerDropHoldableEventType; }
    Event::EventType getType() const override { return staticType(); }

    bool wasThrown() const { return thrown; }

private:
    bool thrown;
};

}  // namespace TWPlayer
}  // namespace Project
