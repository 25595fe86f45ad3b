/*
 * Forwards triggers to the owning enabler until the owner detaches it; after that, a dispatch that
 * still holds it reaches nobody.
 */
#include "foundation/event/TriggerChildObserver.h"

#include "foundation/event/TriggerEventEnabler.h"

namespace Project {
namespace Event {

TriggerChildObserver::TriggerChildObserver(TriggerEventEnabler* owner) : owner(owner) {}

void TriggerChildObserver::onTrigger(TriggerType trigger) {
    if (owner) owner->onTrigger(trigger);
}

void TriggerChildObserver::detach() { owner = nullptr; }

}  // namespace Event
}  // namespace Project
