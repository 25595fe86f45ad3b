#pragma once

#include <memory>

#include "foundation/event/TypedObserver.h"

namespace Project {
namespace Event {

// Forwards events of class E to a member function of an owner of class C.
// The owner pointer is not owning: the owner keeps this observer (through its
// Enabler base), so the observer never outlives it.
template <typename C, typename E>
class MethodObserver final : public TypedObserver<E> {
public:
    typedef void (C::*Method)(const std::shared_ptr<const E>& event);

    MethodObserver(C* owner, Method method) : owner(owner), method(method) {}

    void handleTyped(const std::shared_ptr<const E>& event) override {
        if (owner && method) (owner->*method)(event);
    }

private:
    C* owner;
    Method method;
};

}  // namespace Event
}  // namespace Project
