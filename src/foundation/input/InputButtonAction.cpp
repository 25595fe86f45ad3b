/*
 * Reads one joystick button through the weak joystick reference, flips it when inverted, and
 * writes the button number as the table index. A gone joystick counts as not held, so an inverted
 * binding reads as down after its joystick has disappeared.
 */
#include "foundation/input/InputButtonAction.h"

#include "foundation/input/InputActionTable.h"

namespace Project {
namespace Input {

InputButtonAction::InputButtonAction(const std::weak_ptr<Joystick>& joystick, int button, bool invert,
                                     double offValue, double onValue)
    : InputAction(offValue, onValue), WeakJoystickUser(joystick), button(button), invert(invert) {}

int InputButtonAction::getType() const { return buttonActionType; }

bool InputButtonAction::isValid() const { return hasJoystick(); }

void InputButtonAction::write(InputActionTable& table) const {
    InputAction::write(table);
    if (invert) table.setInvert(true);
    table.setIndex(button);
}

std::shared_ptr<InputAction> InputButtonAction::clone() const {
    return std::make_shared<InputButtonAction>(*this);
}

bool InputButtonAction::isDown() const {
    const std::shared_ptr<Joystick> joystick = lockJoystick();
    const bool held = joystick && joystick->isButtonDown(button);
    // != on booleans acts as exclusive-or, so invert turns held into not down and not held into
    // down.
    return held != invert;
}

std::string InputButtonAction::getDisplayName() const { return "Controller Button " + std::to_string(button); }

}  // namespace Input
}  // namespace Project
