/*
 * Holds each added observer for its owner's whole life and registers it with the event handler,
 * which keeps it only weakly.
 */
#include "foundation/event/Enabler.h"

#include "foundation/event/GlobalEventHandler.h"

namespace Project {
namespace Event {

Enabler::Enabler() {}

Enabler::~Enabler() {}

void Enabler::addObserver(const std::shared_ptr<Observer>& observer) {
    if (!observer) return;
    observers.push_back(observer);
    GlobalEventHandler* handler = GlobalEventHandler::getInstance();
    if (handler) handler->addObserver(observer);
}

}  // namespace Event
}  // namespace Project
