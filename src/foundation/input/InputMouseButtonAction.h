#pragma once

#include "foundation/input/InputAction.h"

namespace Project {
namespace Input {

// A mouse button (0 left, 1 middle, 2 right) as the input manager's current
// mouse snapshot holds it, so a click counts from the update that applies it.
// Any other index is never down (or, inverted, always down).
class InputMouseButtonAction : public InputAction {
public:
    InputMouseButtonAction(int button, bool invert, double offValue, double onValue);

    int getType() const override;
    void write(InputActionTable& table) const override;
    std::shared_ptr<InputAction> clone() const override;
    bool isDown() const override;
    // "Mouse Left", "Mouse Middle" or "Mouse Right".
    std::string getDisplayName() const override;

    int getButton() const { return button; }
    bool isInverted() const { return invert; }

private:
    int button;
    bool invert;
};

}  // namespace Input
}  // namespace Project
