#include "foundation/event/TriggerEventEnabler.h"

#include "foundation/event/GlobalEventHandler.h"

namespace Project {
namespace Event {

TriggerEventEnabler::TriggerEventEnabler()
    : child(std::make_shared<TriggerChildObserver>(this)) {}

// A dispatch may still hold the child for the duration of its call; detached,
// it reaches no destroyed owner.
TriggerEventEnabler::~TriggerEventEnabler() {
    child->detach();
    child.reset();
}

void TriggerEventEnabler::enableTrigger(TriggerType trigger) {
    if (!GlobalEventHandler::hasInstance()) return;
    GlobalEventHandler* handler = GlobalEventHandler::getInstance();
    if (handler) handler->addTriggerObserver(trigger, child);
}

}  // namespace Event
}  // namespace Project
