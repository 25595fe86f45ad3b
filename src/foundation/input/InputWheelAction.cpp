/*
 * Turns wheel movement into a press that lasts one evaluation. The binding compares the input
 * history's current wheel counter with the one it remembered. The mapper calls update after each
 * evaluation, which moves the remembered counter forward.
 */
#include "foundation/input/InputWheelAction.h"

#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputActionTable.h"

namespace Project {
namespace Input {

InputWheelAction::InputWheelAction(bool up, double offValue, double onValue)
    : InputAction(offValue, onValue), up(up), rememberedCounter(currentWheelCounter()) {}

InputWheelAction::InputWheelAction(const InputWheelAction& other)
    : InputAction(other), up(other.up), rememberedCounter(currentWheelCounter()) {}

int InputWheelAction::currentWheelCounter() {
    const GlobalInputManager* manager = GlobalInputManager::getInstance();
    return manager ? manager->getInputHistory().getCurrent().getWheelCounter() : 0;
}

int InputWheelAction::getType() const { return wheelActionType; }

void InputWheelAction::write(InputActionTable& table) const {
    InputAction::write(table);
    table.setIndex(up ? 1 : 0);
}

std::shared_ptr<InputAction> InputWheelAction::clone() const {
    return std::make_shared<InputWheelAction>(*this);
}

bool InputWheelAction::isDown() const {
    // Without a manager the counter reads 0, which could differ from a nonzero remembered value.
    // Returning early keeps that case from counting as movement.
    if (!GlobalInputManager::hasInstance()) return false;
    const int counter = currentWheelCounter();
    // For example, with 4 remembered and a counter of 6, an up binding is down and a down binding
    // is not. Equal counters make neither binding down.
    return counter != rememberedCounter && (rememberedCounter < counter) == up;
}

void InputWheelAction::update() { rememberedCounter = currentWheelCounter(); }

std::string InputWheelAction::getDisplayName() const { return up ? "Wheel Up" : "Wheel Down"; }

}  // namespace Input
}  // namespace Project
