#pragma once

namespace Project {
namespace Event {

// Receives bare trigger numbers from the GlobalEventHandler.
class TriggerObserver {
public:
    virtual ~TriggerObserver() {}
    virtual void onTrigger(int trigger) = 0;
};

}  // namespace Event
}  // namespace Project
