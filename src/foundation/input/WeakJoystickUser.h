#pragma once

// The second base of the bindings that read a joystick: a weak reference to
// the controller, so that a binding never keeps an unplugged controller
// alive and reports itself invalid once it is gone.

#include <memory>

#include "foundation/input/Joystick.h"

namespace Project {
namespace Input {

class WeakJoystickUser {
public:
    explicit WeakJoystickUser(const std::weak_ptr<Joystick>& joystick) : joystick(joystick) {}
    virtual ~WeakJoystickUser() = default;

    void setJoystick(const std::weak_ptr<Joystick>& newJoystick) { joystick = newJoystick; }
    // A strong reference for one call; empty once the controller is gone.
    std::shared_ptr<Joystick> lockJoystick() const { return joystick.lock(); }
    bool hasJoystick() const { return !joystick.expired(); }

private:
    std::weak_ptr<Joystick> joystick;
};

}  // namespace Input
}  // namespace Project
