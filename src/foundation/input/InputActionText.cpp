#include "foundation/input/InputActionText.h"

#include <algorithm>

#include "foundation/input/InputActionTable.h"
#include "foundation/input/InputAxisAction.h"
#include "foundation/input/InputButtonAction.h"
#include "foundation/input/InputHatAction.h"
#include "foundation/input/InputKeyAction.h"
#include "foundation/input/InputMouseButtonAction.h"
#include "foundation/input/InputWheelAction.h"
#include "foundation/input/KeyNames.h"
#include "foundation/input/MouseButtons.h"

namespace Project {
namespace Input {

namespace {

std::shared_ptr<InputAction> makeKeyAction(const InputActionTable& table) {
    // Without a name the index is the key code; the action clamps it.
    int key = table.getIndex();
    if (!table.getName().empty() && !keyFromName(table.getName(), key)) {
        return std::shared_ptr<InputAction>();
    }
    return std::make_shared<InputKeyAction>(key, table.getInvert(), table.getOffValue(), table.getOnValue());
}

std::shared_ptr<InputAction> makeHatAction(const InputActionTable& table) {
    HatDirectionSet directions;
    for (const std::string& name : table.getDirections()) directions.add(hatDirectionFromName(name));
    return std::make_shared<InputHatAction>(std::weak_ptr<Joystick>(), table.getIndex(), directions,
                                            table.getInvert(), table.getOffValue(), table.getOnValue());
}

}  // namespace

std::shared_ptr<InputAction> parseInputAction(std::istream& in) {
    InputActionTable table;
    table.read(in);
    // A value that could not be read (a word where a number belongs) spoils
    // the binding; a table cut short by the end of the text keeps what it read.
    if (in.fail() && !in.eof()) return std::shared_ptr<InputAction>();
    const double off = table.getOffValue();
    const double on = table.getOnValue();
    switch (inputActionTypeFromName(table.getType())) {
        case keyActionType:
            return makeKeyAction(table);
        case buttonActionType:
            return std::make_shared<InputButtonAction>(std::weak_ptr<Joystick>(), table.getIndex(),
                                                       table.getInvert(), off, on);
        case axisActionType:
            return std::make_shared<InputAxisAction>(std::weak_ptr<Joystick>(), table.getIndex(),
                                                     table.getStartValue(), table.getEndValue(),
                                                     table.getDeadZone(), off, on);
        case hatActionType:
            return makeHatAction(table);
        case mouseButtonActionType:
            // The mouse snapshot has three buttons: the index is bounded on
            // both sides, as a key code is.
            return std::make_shared<InputMouseButtonAction>(std::min(table.getIndex(), mouseButtonCount - 1),
                                                            table.getInvert(), off, on);
        case wheelActionType:
            return std::make_shared<InputWheelAction>(table.getIndex() > 0, off, on);
        default:
            return std::shared_ptr<InputAction>();
    }
}

std::ostream& writeInputAction(std::ostream& out, const InputAction& action) {
    InputActionTable table;
    action.write(table);
    return table.write(out);
}

}  // namespace Input
}  // namespace Project
