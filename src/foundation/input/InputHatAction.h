#pragma once

#include <string>

#include "foundation/input/HatDirectionSet.h"
#include "foundation/input/InputAction.h"
#include "foundation/input/WeakJoystickUser.h"

namespace Project {
namespace Input {

// A joystick hat, down while it points to any of the action's directions.
// Valid only while its joystick is alive.
class InputHatAction : public InputAction, public WeakJoystickUser {
public:
    InputHatAction(const std::weak_ptr<Joystick>& joystick, int hat, HatDirectionSet directions, bool invert,
                   double offValue, double onValue);

    int getType() const override;
    bool isValid() const override;
    // One "dir:" per direction, in the order right, up, left, down.
    void write(InputActionTable& table) const override;
    std::shared_ptr<InputAction> clone() const override;
    bool isDown() const override;
    // "Controller Hat" and its index.
    std::string getDisplayName() const override;

    int getHat() const { return hat; }
    HatDirectionSet getDirections() const { return directions; }
    bool isInverted() const { return invert; }

private:
    int hat;
    HatDirectionSet directions;
    bool invert;
};

}  // namespace Input
}  // namespace Project
