#pragma once

#include "foundation/input/InputAction.h"

namespace Project {
namespace Input {

// One direction of the mouse wheel. It remembers the wheel counter it last
// saw and is down while the counter has moved in its direction since then,
// which, as the mapper updates it after every evaluation, is for exactly one
// evaluation per wheel movement.
class InputWheelAction : public InputAction {
public:
    // Takes the current wheel counter (0 without an input manager), so that
    // movement before the binding was made does not count.
    InputWheelAction(bool up, double offValue, double onValue);
    // A copy starts from the current counter too, not from the original's.
    InputWheelAction(const InputWheelAction& other);

    int getType() const override;
    void write(InputActionTable& table) const override;
    std::shared_ptr<InputAction> clone() const override;
    bool isDown() const override;
    // Remembers the current wheel counter.
    void update() override;
    // "Wheel Up" or "Wheel Down".
    std::string getDisplayName() const override;

    bool isUp() const { return up; }

private:
    static int currentWheelCounter();

    bool up;
    int rememberedCounter;
};

}  // namespace Input
}  // namespace Project
