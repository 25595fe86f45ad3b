#pragma once

#include <string>

#include "foundation/input/InputAction.h"
#include "foundation/input/WeakJoystickUser.h"

namespace Project {
namespace Input {

// A joystick axis mapped linearly from [start, end] onto [off, on]: the
// start value gives the off value and the end value the on value, so a
// start above the end inverts the axis. Down while the position lies in the
// range, both ends included. Valid only while its joystick is alive.
class InputAxisAction : public InputAction, public WeakJoystickUser {
public:
    InputAxisAction(const std::weak_ptr<Joystick>& joystick, int axis, double startValue, double endValue,
                    double deadZone, double offValue, double onValue);

    int getType() const override;
    bool isValid() const override;
    void write(InputActionTable& table) const override;
    std::shared_ptr<InputAction> clone() const override;
    bool isDown() const override;
    // "Controller Axis" and its index.
    std::string getDisplayName() const override;
    // The position clamped into the range and mapped onto [off, on]. A range
    // of one point (start equal to end) has no slope: it gives the on value
    // while the position is that point and the off value otherwise.
    double getValue() const override;

    int getAxis() const { return axis; }
    double getStartValue() const { return startValue; }
    double getEndValue() const { return endValue; }
    double getDeadZone() const { return deadZone; }

private:
    // The joystick's position; false when the joystick is gone (the action
    // is then never down and gives its off value).
    bool position(double& p) const;
    bool inRange(double p) const;

    int axis;
    double startValue;
    double endValue;
    double deadZone;
};

}  // namespace Input
}  // namespace Project
