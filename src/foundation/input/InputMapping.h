#pragma once

// A source of bindings that can be added to a player's mapper. Used by
// value; never deleted through this interface.

#include <memory>
#include <string>

#include "foundation/input/Joystick.h"

namespace Project {
namespace Input {

class InputMapper;

class InputMapping {
public:
    virtual std::string getName() const = 0;
    // Adds the source's bindings to the mapper; joystick bindings are given
    // the joystick when it is not empty. False when the source could not be
    // read at all (nothing was bound).
    virtual bool applyTo(InputMapper& mapper, const std::shared_ptr<Joystick>& joystick) const = 0;

protected:
    ~InputMapping() = default;
};

}  // namespace Input
}  // namespace Project
