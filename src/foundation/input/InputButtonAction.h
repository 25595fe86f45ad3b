#pragma once

#include <string>

#include "foundation/input/InputAction.h"
#include "foundation/input/WeakJoystickUser.h"

namespace Project {
namespace Input {

// A joystick button. Valid only while its joystick is alive.
class InputButtonAction : public InputAction, public WeakJoystickUser {
public:
    InputButtonAction(const std::weak_ptr<Joystick>& joystick, int button, bool invert, double offValue,
                      double onValue);

    int getType() const override;
    bool isValid() const override;
    void write(InputActionTable& table) const override;
    std::shared_ptr<InputAction> clone() const override;
    bool isDown() const override;
    // "Controller Button" and its index.
    std::string getDisplayName() const override;

    int getButton() const { return button; }
    bool isInverted() const { return invert; }

private:
    int button;
    bool invert;
};

}  // namespace Input
}  // namespace Project
