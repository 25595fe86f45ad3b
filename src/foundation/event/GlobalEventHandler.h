#pragma once

#include <array>
#include <list>
#include <memory>

#include "foundation/event/BaseEvent.h"
#include "foundation/event/EventTypes.h"
#include "foundation/event/Observer.h"
#include "foundation/event/TriggerObserver.h"
#include "foundation/misc/Singleton.h"

namespace Project {
namespace Event {

// The one dispatcher through which parts of the game that must not know each
// other talk. Delivery is synchronous and re-entrant: every observer has been
// called, in order of registration, when a dispatch returns, and observers may
// register others or raise further events and triggers from their calls.
//
// Only weak references are held; an observer whose owner died is skipped and
// its entry erased at a later dispatch of its list.
class GlobalEventHandler : public Misc::Singleton<GlobalEventHandler> {
public:
    GlobalEventHandler();
    ~GlobalEventHandler() override;
    GlobalEventHandler(const GlobalEventHandler&) = delete;
    GlobalEventHandler& operator=(const GlobalEventHandler&) = delete;

    // Registers for the observer's wanted type, or for every type 0 to 8 that
    // wantsType accepts. Registering twice means being called twice.
    void addObserver(const std::shared_ptr<Observer>& observer);
    // Trigger numbers outside 0 to 7 are ignored.
    void addTriggerObserver(TriggerType trigger, const std::weak_ptr<TriggerObserver>& observer);

    // Event types and trigger numbers outside their ranges deliver nothing.
    void dispatchEvent(const std::shared_ptr<const BaseEvent>& event);
    void dispatchTrigger(TriggerType trigger);

    // Entries in a list, expired ones not yet erased included (0 out of range).
    int observerCount(int type) const;
    int triggerObserverCount(TriggerType trigger) const;

private:
    typedef std::list<std::weak_ptr<Observer>> ObserverList;
    typedef std::list<std::weak_ptr<TriggerObserver>> TriggerObserverList;

    std::array<ObserverList, EventTypeCount> eventLists;
    std::array<TriggerObserverList, TriggerTypeCount> triggerLists;
};

}  // namespace Event
}  // namespace Project
