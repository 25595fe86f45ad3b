#pragma once

#include <memory>

#include "foundation/event/Observer.h"

namespace Project {
namespace Event {

// An observer of the one event class E. It is registered for E's type number
// only, so every event it receives is an E and the conversion needs no check.
template <typename E>
class TypedObserver : public Observer {
public:
    void handle(const std::shared_ptr<const BaseEvent>& event) override {
        handleTyped(std::static_pointer_cast<const E>(event));
    }

    int getWantedType() const final { return E::staticType(); }

    virtual void handleTyped(const std::shared_ptr<const E>& event) = 0;

protected:
    TypedObserver() {}
    ~TypedObserver() {}
};

}  // namespace Event
}  // namespace Project
