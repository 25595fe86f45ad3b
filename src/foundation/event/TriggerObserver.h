#pragma once

#include "foundation/event/EventTypes.h"

namespace Project {
namespace Event {

// Receives bare triggers from the GlobalEventHandler.
class TriggerObserver {
public:
    virtual ~TriggerObserver() {}
    virtual void onTrigger(TriggerType trigger) = 0;
};

}  // namespace Event
}  // namespace Project
