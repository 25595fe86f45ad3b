/*
 * Binds one keyboard key, held as a code that is clamped into the key state's range on
 * construction, so later lookups and names get a code in range. Down state comes from the global
 * input manager's per-step key state, flipped by invert. The table carries the key by name, not by
 * code.
 */
#include "foundation/input/InputKeyAction.h"

#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputActionTable.h"
#include "foundation/input/KeyNames.h"
#include "foundation/input/KeyState.h"
#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Input {

namespace {

int clampKey(int key) {
    if (key < 0) return 0;
    // Example: any code of keyCount or more becomes keyCount - 1, and -5 becomes 0.
    if (key >= KeyState::keyCount) return KeyState::keyCount - 1;
    return key;
}

}  // namespace

InputKeyAction::InputKeyAction(int key, bool invert, double offValue, double onValue)
    : InputAction(offValue, onValue), key(clampKey(key)), invert(invert) {}

int InputKeyAction::getType() const { return keyActionType; }

void InputKeyAction::write(InputActionTable& table) const {
    InputAction::write(table);
    if (invert) table.setInvert(true);
    table.setName(keyName(key));
}

std::shared_ptr<InputAction> InputKeyAction::clone() const {
    return std::make_shared<InputKeyAction>(*this);
}

bool InputKeyAction::isDown() const {
    const GlobalInputManager* manager = GlobalInputManager::getInstance();
    // Without a manager instance the key counts as not held.
    const bool held = manager && manager->isKeyDownForStep(key);
    return held != invert;
}

std::string InputKeyAction::getDisplayName() const { return Misc::toUpperCase(keyName(key)); }

}  // namespace Input
}  // namespace Project
