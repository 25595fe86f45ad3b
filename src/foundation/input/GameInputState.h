#pragma once

// One player's game input at one world step: which of the fourteen game
// actions are down, what each was before its last change, and the two look
// axes. A plain value, copied whole (the replay keeps one, the mapper
// another).

#include <cstdint>

#include "foundation/input/GameAction.h"

namespace Project {
namespace Input {

class GameInputState {
public:
    // Bit n of an action set stands for game action n.
    typedef uint16_t ActionSet;
    static constexpr ActionSet allActions = (1u << gameActionCount) - 1u;

    // Every action up in both sets, both axes 0.
    GameInputState();

    // Action numbers outside 0..13 are never down and cannot be set.
    bool isDown(int action) const;
    // Copies the action's current "down" into the previous set, then stores down.
    void setDown(int action, bool down);
    // Down now and up before the last setDown.
    bool wasPressed(int action) const;
    // Up now and down before the last setDown.
    bool wasReleased(int action) const;

    // Axes other than 0 and 1 read 0 and cannot be set.
    double getAxis(int axis) const;
    void setAxis(int axis, double value);

    ActionSet getDownSet() const { return current; }

private:
    static bool contains(ActionSet set, int action);

    ActionSet current;
    ActionSet previous;
    double axes[gameAxisCount];
};

}  // namespace Input
}  // namespace Project
