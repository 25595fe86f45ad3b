#pragma once

#include "foundation/input/InputAction.h"

namespace Project {
namespace Input {

// A keyboard key, down while the key is held (or, inverted, while it is not).
// Written with the key's SDL name, which needs SDL video to be initialised.
class InputKeyAction : public InputAction {
public:
    // key is an SDL 1.2 key code; it is clamped into 0..322.
    InputKeyAction(int key, bool invert, double offValue, double onValue);

    int getType() const override;
    void write(InputActionTable& table) const override;
    std::shared_ptr<InputAction> clone() const override;
    bool isDown() const override;
    // SDL's name with ASCII letters in upper case ("A", "SPACE").
    std::string getDisplayName() const override;

    int getKey() const { return key; }
    bool isInverted() const { return invert; }

private:
    int key;
    bool invert;
};

}  // namespace Input
}  // namespace Project
