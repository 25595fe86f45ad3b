#pragma once

// One binding of one physical input (a key, a mouse button, the mouse wheel,
// a joystick button, axis or hat) to a value. A player's mapper asks each of
// its bindings every world step whether it is down and what value it gives.
// Bindings are held through shared pointers.

#include <memory>
#include <string>

namespace Project {
namespace Input {

class InputActionTable;

// The "type:" of a binding's mapping line.
enum InputActionType {
    keyActionType = 0,
    buttonActionType = 1,
    axisActionType = 2,
    hatActionType = 3,
    mouseButtonActionType = 4,
    wheelActionType = 5,
    noActionType = 6
};

// "key", "button", "axis", "hat", "mouse_button", "wheel"; "null" for any other id.
std::string inputActionTypeName(int type);
// 0..5, or noActionType (6) for any other text (exact comparison).
int inputActionTypeFromName(const std::string& name);

class InputAction {
public:
    // offValue is the value while not down, onValue the value while down.
    InputAction(double offValue, double onValue);
    virtual ~InputAction();

    virtual int getType() const = 0;
    // False once the binding can no longer be asked (its controller is gone);
    // the mapper drops invalid bindings.
    virtual bool isValid() const;
    // Adds the binding's entries to its mapping-line table: the type always,
    // off and on values only when they differ from 0 and 1.
    virtual void write(InputActionTable& table) const;
    virtual std::shared_ptr<InputAction> clone() const = 0;
    virtual bool isDown() const = 0;
    // Runs after every evaluation by the mapper.
    virtual void update();
    // The on value while down, else the off value.
    virtual double getValue() const;
    // What the controls menu shows for the binding; empty by default.
    virtual std::string getDisplayName() const;

    double getOffValue() const { return offValue; }
    double getOnValue() const { return onValue; }

private:
    double offValue;
    double onValue;
};

}  // namespace Input
}  // namespace Project
