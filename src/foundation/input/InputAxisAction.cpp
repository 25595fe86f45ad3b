/*
 * Turns a joystick axis, read through the weak joystick reference, into down state and a value.
 * position is the one place that locks the joystick. Both isDown and getValue start from it and
 * fall back to not down and the off value once the joystick is gone.
 */
#include "foundation/input/InputAxisAction.h"

#include <algorithm>

#include "foundation/input/InputActionTable.h"

namespace Project {
namespace Input {

InputAxisAction::InputAxisAction(const std::weak_ptr<Joystick>& joystick, int axis, double startValue,
                                 double endValue, double deadZone, double offValue, double onValue)
    : InputAction(offValue, onValue),
      WeakJoystickUser(joystick),
      axis(axis),
      startValue(startValue),
      endValue(endValue),
      deadZone(deadZone) {}

int InputAxisAction::getType() const { return axisActionType; }

bool InputAxisAction::isValid() const { return hasJoystick(); }

void InputAxisAction::write(InputActionTable& table) const {
    InputAction::write(table);
    if (deadZone != 0.0) table.setDeadZone(deadZone);
    table.setIndex(axis);
    table.setStartValue(startValue);
    table.setEndValue(endValue);
}

std::shared_ptr<InputAction> InputAxisAction::clone() const {
    return std::make_shared<InputAxisAction>(*this);
}

bool InputAxisAction::position(double& p) const {
    const std::shared_ptr<Joystick> joystick = lockJoystick();
    if (!joystick) return false;
    p = joystick->getAxis(axis, deadZone);
    return true;
}

bool InputAxisAction::inRange(double p) const {
    // min and max let a reversed range (start above end) test the same span.
    return p >= std::min(startValue, endValue) && p <= std::max(startValue, endValue);
}

bool InputAxisAction::isDown() const {
    double p = 0.0;
    return position(p) && inRange(p);
}

double InputAxisAction::getValue() const {
    double p = 0.0;
    if (!position(p)) return getOffValue();
    // Equal ends would divide by zero in the formula below, hence this separate case.
    if (startValue == endValue) return p == startValue ? getOnValue() : getOffValue();
    const double lowest = std::min(startValue, endValue);
    const double highest = std::max(startValue, endValue);
    const double clamped = std::min(std::max(p, lowest), highest);
    // Example: start 1, end -1, off 0, on 1, position 0.5 stays 0.5 after clamping and gives 0 + 1
    // * (0.5 - 1) / (-1 - 1) = 0.25.
    return getOffValue() + (getOnValue() - getOffValue()) * (clamped - startValue) / (endValue - startValue);
}

std::string InputAxisAction::getDisplayName() const { return "Controller Axis " + std::to_string(axis); }

}  // namespace Input
}  // namespace Project
