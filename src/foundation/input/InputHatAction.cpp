/*
 * Tests a joystick hat, read through the weak joystick reference, against a fixed set of
 * directions. The hat's current bits are intersected with the action's set, any shared bit means
 * pointing, and invert then flips the result. write lists the directions by name for the table.
 */
#include "foundation/input/InputHatAction.h"

#include "foundation/input/InputActionTable.h"

namespace Project {
namespace Input {

InputHatAction::InputHatAction(const std::weak_ptr<Joystick>& joystick, int hat, HatDirectionSet directions,
                               bool invert, double offValue, double onValue)
    : InputAction(offValue, onValue),
      WeakJoystickUser(joystick),
      hat(hat),
      directions(directions),
      invert(invert) {}

int InputHatAction::getType() const { return hatActionType; }

bool InputHatAction::isValid() const { return hasJoystick(); }

void InputHatAction::write(InputActionTable& table) const {
    InputAction::write(table);
    if (invert) table.setInvert(true);
    table.setIndex(hat);
    for (int direction = 0; direction < hatNoDirection; ++direction) {
        if (directions.contains(direction)) table.addDirection(hatDirectionName(direction));
    }
}

std::shared_ptr<InputAction> InputHatAction::clone() const { return std::make_shared<InputHatAction>(*this); }

bool InputHatAction::isDown() const {
    const std::shared_ptr<Joystick> joystick = lockJoystick();
    // Example: a hat pointing up and right against a set holding only up shares the up bit, so the
    // action is down; a hat at rest has no bits and shares none.
    const bool pointing = joystick && !joystick->getHat(hat).intersect(directions).isEmpty();
    return pointing != invert;
}

std::string InputHatAction::getDisplayName() const { return "Controller Hat " + std::to_string(hat); }

}  // namespace Input
}  // namespace Project
