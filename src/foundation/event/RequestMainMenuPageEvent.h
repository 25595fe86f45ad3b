#pragma once

#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"

namespace Project {
namespace Event {

// Asks the application loop to show the main menu at the given page number.
class RequestMainMenuPageEvent final : public BaseEvent {
public:
    RequestMainMenuPageEvent() : page(0) {}
    explicit RequestMainMenuPageEvent(int page) : page(page) {}

    static EventType staticType() { return RequestMainMenuPageEventType; }
    EventType getType() const override { return staticType(); }

    int page;
};

}  // namespace Event
}  // namespace Project
