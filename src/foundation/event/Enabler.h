#pragma once

#include <memory>
#include <vector>

#include "foundation/event/Observer.h"

namespace Project {
namespace Event {

// Mix-in base of classes that observe events. It owns its object's observers,
// so a registration lasts exactly as long as the object: the handler's weak
// references expire when the object is destroyed.
class Enabler {
public:
    // Keeps the observer alive and registers it with the GlobalEventHandler.
    // Without a handler the observer is kept but receives nothing.
    void addObserver(const std::shared_ptr<Observer>& observer);

protected:
    Enabler();
    ~Enabler();
    // A copy would keep observers that call back into the original object.
    Enabler(const Enabler&) = delete;
    Enabler& operator=(const Enabler&) = delete;

private:
    std::vector<std::shared_ptr<Observer>> observers;
};

}  // namespace Event
}  // namespace Project
