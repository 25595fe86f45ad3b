#pragma once

#include <memory>

#include "foundation/event/TriggerChildObserver.h"
#include "foundation/event/TriggerObserver.h"

namespace Project {
namespace Event {

// Mix-in base of classes that observe triggers; the derived class implements
// onTrigger. Its registrations end when it is destroyed.
class TriggerEventEnabler : public TriggerObserver {
public:
    TriggerEventEnabler();
    ~TriggerEventEnabler() override;
    // The child points back at this object, so a copy must not share it.
    TriggerEventEnabler(const TriggerEventEnabler&) = delete;
    TriggerEventEnabler& operator=(const TriggerEventEnabler&) = delete;

    // Asks for the trigger's deliveries. Does nothing while no
    // GlobalEventHandler exists: such a trigger is never delivered.
    void enableTrigger(TriggerType trigger);

private:
    std::shared_ptr<TriggerChildObserver> child;
};

}  // namespace Event
}  // namespace Project
