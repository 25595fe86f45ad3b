#pragma once

#include "foundation/event/TriggerObserver.h"

namespace Project {
namespace Event {

class TriggerEventEnabler;

// The observer a TriggerEventEnabler registers in its place. The handler can
// hold a weak reference to it whose life is tied to the enabler, whether or
// not the enabler itself is held by a shared reference.
class TriggerChildObserver final : public TriggerObserver {
public:
    explicit TriggerChildObserver(TriggerEventEnabler* owner);

    void onTrigger(TriggerType trigger) override;
    // Called by the owner as it goes; later calls then reach nobody.
    void detach();

private:
    TriggerEventEnabler* owner;
};

}  // namespace Event
}  // namespace Project
