#pragma once

#include <string>

#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"

namespace Project {
namespace Event {

// Asks the application loop to load and start the level at mapPath.
class RequestStartLevelEvent final : public BaseEvent {
public:
    RequestStartLevelEvent() {}
    explicit RequestStartLevelEvent(const std::string& mapPath) : mapPath(mapPath) {}

    static EventType staticType() { return RequestStartLevelEventType; }
    EventType getType() const override { return staticType(); }

    std::string mapPath;
};

}  // namespace Event
}  // namespace Project
