#pragma once

// A game controller as the joystick bindings see it. The game opens no
// controller device itself, so nothing in it implements this; it exists so
// that mapping files may name joystick inputs, and whoever adds controller
// support implements it and fills the input manager's joystick list.

#include <string>

#include "foundation/input/HatDirectionSet.h"

namespace Project {
namespace Input {

class Joystick {
public:
    virtual ~Joystick() = default;

    virtual std::string getName() const = 0;
    // The directions the hat points to now.
    virtual HatDirectionSet getHat(int hat) const = 0;
    // The axis position, -1 to 1, with positions inside the dead zone read as 0.
    virtual double getAxis(int axis, double deadZone) const = 0;
    virtual bool isButtonDown(int button) const = 0;
};

}  // namespace Input
}  // namespace Project
