#include "foundation/event/GlobalEventHandler.h"

namespace Project {
namespace Event {

// Calls every live observer of the list in order. The end is tested anew at
// every step, so observers appended during a call are reached in this walk.
//
// Nested walks of the same list (an observer raising what it handles) are
// safe: a walk stands on an entry only while it calls it and holds it alive
// meanwhile, and only expired entries are ever erased, so no walk can erase
// the entry on which another walk stands.
template <typename T, typename Call>
static void walkList(std::list<std::weak_ptr<T>>& list, Call call) {
    auto position = list.begin();
    while (position != list.end()) {
        std::shared_ptr<T> observer = position->lock();
        if (!observer) {
            position = list.erase(position);
            continue;
        }
        // The temporary reference keeps the observer alive through its call,
        // even when the call destroys the observer's owner.
        call(*observer);
        ++position;
    }
}

static bool isEventType(int type) { return type >= 0 && type < EventTypeCount; }

static bool isTrigger(TriggerType trigger) { return trigger >= 0 && trigger < TriggerTypeCount; }

GlobalEventHandler::GlobalEventHandler() {}

GlobalEventHandler::~GlobalEventHandler() {}

void GlobalEventHandler::addObserver(const std::shared_ptr<Observer>& observer) {
    if (!observer) return;
    int wanted = observer->getWantedType();
    if (isEventType(wanted)) {
        eventLists[wanted].push_back(observer);
        return;
    }
    for (int type = 0; type < EventTypeCount; ++type) {
        if (observer->wantsType(type)) eventLists[type].push_back(observer);
    }
}

void GlobalEventHandler::addTriggerObserver(TriggerType trigger,
                                            const std::weak_ptr<TriggerObserver>& observer) {
    if (!isTrigger(trigger)) return;
    triggerLists[trigger].push_back(observer);
}

void GlobalEventHandler::dispatchEvent(const std::shared_ptr<const BaseEvent>& event) {
    if (!event) return;
    const EventType type = event->getType();
    if (!isEventType(type)) return;
    walkList(eventLists[type], [&event](Observer& observer) { observer.handle(event); });
}

void GlobalEventHandler::dispatchTrigger(TriggerType trigger) {
    if (!isTrigger(trigger)) return;
    walkList(triggerLists[trigger], [trigger](TriggerObserver& observer) { observer.onTrigger(trigger); });
}

int GlobalEventHandler::observerCount(int type) const {
    return isEventType(type) ? static_cast<int>(eventLists[type].size()) : 0;
}

int GlobalEventHandler::triggerObserverCount(TriggerType trigger) const {
    return isTrigger(trigger) ? static_cast<int>(triggerLists[trigger].size()) : 0;
}

}  // namespace Event
}  // namespace Project
