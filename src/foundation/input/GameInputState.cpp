/*
 * Keeps actions as bits of two sets, current and previous; press and release edges come from
 * comparing the two for one action.
 */
#include "foundation/input/GameInputState.h"

namespace Project {
namespace Input {

GameInputState::GameInputState() : current(0), previous(0), axes{0.0, 0.0} {}

bool GameInputState::contains(ActionSet set, int action) {
    // The range is checked first, so the shift never uses a negative or oversized count.
    return isGameAction(action) && (set & (1u << action)) != 0;
}

bool GameInputState::isDown(int action) const { return contains(current, action); }

void GameInputState::setDown(int action, bool down) {
    if (!isGameAction(action)) return;
    const ActionSet bit = static_cast<ActionSet>(1u << action);
    // Only this action's previous bit changes, taking its old current bit. Setting action 2 down
    // twice leaves bit 4 in previous, so wasPressed turns false.
    previous = static_cast<ActionSet>((previous & ~bit) | (current & bit));
    current = static_cast<ActionSet>(down ? (current | bit) : (current & ~bit));
}

bool GameInputState::wasPressed(int action) const {
    return contains(current, action) && !contains(previous, action);
}

bool GameInputState::wasReleased(int action) const {
    return !contains(current, action) && contains(previous, action);
}

double GameInputState::getAxis(int axis) const { return isGameAxis(axis) ? axes[axis] : 0.0; }

void GameInputState::setAxis(int axis, double value) {
    if (isGameAxis(axis)) axes[axis] = value;
}

}  // namespace Input
}  // namespace Project
