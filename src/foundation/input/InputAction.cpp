/*
 * Gives the binding base class its defaults and the type-name table the mapping text uses. A
 * binding's value is its on or off value, chosen by the subclass's isDown. write puts the type and
 * any non-default values into the table, which subclasses then extend.
 */
#include "foundation/input/InputAction.h"

#include "foundation/input/InputActionTable.h"

namespace Project {
namespace Input {

namespace {

// Indexed by InputActionType, so the order must match the enum for both name lookups.
const char* const typeNames[noActionType] = {"key", "button", "axis", "hat", "mouse_button", "wheel"};

}  // namespace

std::string inputActionTypeName(int type) {
    return type >= 0 && type < noActionType ? typeNames[type] : "null";
}

int inputActionTypeFromName(const std::string& name) {
    for (int type = 0; type < noActionType; ++type) {
        if (name == typeNames[type]) return type;
    }
    return noActionType;
}

InputAction::InputAction(double offValue, double onValue) : offValue(offValue), onValue(onValue) {}

InputAction::~InputAction() {}

bool InputAction::isValid() const { return true; }

void InputAction::write(InputActionTable& table) const {
    table.setType(inputActionTypeName(getType()));
    // The table's defaults are also 0 and 1, so skipping them here still reads back the same
    // values.
    if (offValue != 0.0) table.setOffValue(offValue);
    if (onValue != 1.0) table.setOnValue(onValue);
}

void InputAction::update() {}

double InputAction::getValue() const { return isDown() ? onValue : offValue; }

std::string InputAction::getDisplayName() const { return std::string(); }

}  // namespace Input
}  // namespace Project
