/*
 * Binds one mouse button to an input action by asking the global input manager whether that button
 * is held for the current step, then flipping the answer when the binding is inverted. It writes
 * itself as the base fields plus the button index, and an invert flag only when set.
 */
#include "foundation/input/InputMouseButtonAction.h"

#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputActionTable.h"
#include "foundation/input/MouseButtons.h"

namespace Project {
namespace Input {

InputMouseButtonAction::InputMouseButtonAction(int button, bool invert, double offValue, double onValue)
    : InputAction(offValue, onValue), button(button), invert(invert) {}

int InputMouseButtonAction::getType() const { return mouseButtonActionType; }

void InputMouseButtonAction::write(InputActionTable& table) const {
    InputAction::write(table);
    if (invert) table.setInvert(true);
    table.setIndex(button);
}

std::shared_ptr<InputAction> InputMouseButtonAction::clone() const {
    return std::make_shared<InputMouseButtonAction>(*this);
}

bool InputMouseButtonAction::isDown() const {
    const GlobalInputManager* manager = GlobalInputManager::getInstance();
    // Without an input manager the button reads as up, so an inverted binding then reads as down.
    const bool held = manager && manager->isButtonDownForStep(button);
    return held != invert;
}

std::string InputMouseButtonAction::getDisplayName() const { return mouseButtonName(button); }

}  // namespace Input
}  // namespace Project
