#pragma once

#include <memory>

#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"

namespace Project {
namespace Event {

// Receives events from the GlobalEventHandler. The handler holds observers
// only weakly; their owners keep them alive (see Enabler).
//
// Observers are created as shared references of their concrete class and
// destroyed through them, so the destructor is not virtual; it is protected so
// that no observer can be deleted through this base.
class Observer {
public:
    virtual void handle(const std::shared_ptr<const BaseEvent>& event) = 0;
    // The one event type wanted, or SeveralEventTypes to let wantsType decide
    // for each type when the observer is registered.
    virtual int getWantedType() const { return SeveralEventTypes; }
    virtual bool wantsType(int type) const { return false; }

protected:
    Observer() {}
    ~Observer() {}
};

}  // namespace Event
}  // namespace Project
