#pragma once

// The mapping line of one binding, read and written: the binding's entry
// table (see InputActionTable) with the entries each kind needs.

#include <istream>
#include <memory>
#include <ostream>

#include "foundation/input/InputAction.h"

namespace Project {
namespace Input {

// Reads exactly one table from the stream and builds the binding it
// describes; empty when the type is missing or unknown, a key's name is one
// SDL gives to no key, or a value cannot be read (the stream is then left
// failed where the bad value stands). A table cut short by the end of the
// text builds from the entries it has. Joystick bindings come with no joystick: whoever
// applies the mapping sets it.
std::shared_ptr<InputAction> parseInputAction(std::istream& in);
// The binding's table, with no line end.
std::ostream& writeInputAction(std::ostream& out, const InputAction& action);

}  // namespace Input
}  // namespace Project
