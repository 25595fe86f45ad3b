#pragma once

// The second base of the bindings that read a joystick: a weak reference to
// the controller, so that a binding never keeps an unplugged controller
// alive and reports itself invalid once it is gone (or while it has none).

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
    // It had a controller, which is gone now. A binding read from a mapping
    // file while no controller was open never had one.
    bool lostJoystick() const {
        const std::weak_ptr<Joystick> none;
        const bool neverHadOne = !joystick.owner_before(none) && !none.owner_before(joystick);
        return !neverHadOne && joystick.expired();
    }

private:
    std::weak_ptr<Joystick> joystick;
};

}  // namespace Input
}  // namespace Project
