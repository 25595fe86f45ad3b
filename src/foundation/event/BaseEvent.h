#pragma once

#include "foundation/event/EventTypes.h"

namespace Project {
namespace Event {

// Base of every event: data raised by one part of the game for others that
// must not know it. Each event class also has a class-level staticType()
// returning the same number as getType().
//
// Events are created as shared references of their own class and destroyed
// through them, so the destructor is not virtual; it is protected so that no
// event can be deleted through this base.
class BaseEvent {
public:
    virtual EventType getType() const = 0;

protected:
    BaseEvent() {}
    ~BaseEvent() {}
};

}  // namespace Event
}  // namespace Project
