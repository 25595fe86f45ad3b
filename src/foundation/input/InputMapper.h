#pragma once

// One player's bindings: a list of input actions for each of the fourteen
// game actions and for each of the two axes, and the game input state they
// were last evaluated into.

#include <memory>
#include <ostream>
#include <string>

#include "foundation/container/List.h"
#include "foundation/input/GameAction.h"
#include "foundation/input/GameInputState.h"
#include "foundation/input/InputAction.h"
#include "foundation/iterator/Iterator.h"

namespace Project {
namespace Input {

class InputMapper {
public:
    typedef std::shared_ptr<InputAction> ActionRef;
    typedef Container::List<ActionRef> ActionList;

    InputMapper();

    // Append a clone of the binding to the game action's (axis') list.
    // Action numbers outside 0..13 and axes outside 0..1 are ignored.
    void bindAction(int action, const InputAction& binding);
    void bindAxis(int axis, const InputAction& binding);
    // Appends a new key binding (off 0, on 1).
    void bindKey(int action, int key, bool invert);

    void clearAction(int action);
    void clearAxis(int axis);
    // Every action's list, then both axes.
    void clear();

    // The game action's bindings in binding order (nothing outside 0..13).
    Iterator::Iterator<ActionRef> getActions(int action) const;
    Iterator::Iterator<ActionRef> getAxisActions(int axis) const;

    // Evaluates every binding into the state: an action is down when any of
    // its valid bindings is down, an axis is the sum of its valid bindings'
    // values. Bindings whose controller went away are removed; controller
    // bindings that never had one are kept but not asked. Every valid binding
    // is updated after it was looked at.
    void update();
    const GameInputState& getState() const { return state; }
    // Overwrites the state (replay playback).
    void setState(const GameInputState& newState) { state = newState; }

    // One line per binding: the game actions in order, then the axes, each
    // line the id, a blank and the binding's table.
    std::ostream& write(std::ostream& out) const;
    // write into a temporary file beside path, renamed into place, so that a
    // failed write never leaves a partial mapping. False when it failed; the
    // file at path is then untouched.
    bool writeFile(const std::string& path) const;

private:
    static void append(ActionList& list, const InputAction& binding);
    static bool evaluateAction(ActionList& list);
    static double evaluateAxis(ActionList& list);
    static void writeList(std::ostream& out, const std::string& id, const ActionList& list);

    ActionList actions[gameActionCount];
    ActionList axes[gameAxisCount];
    GameInputState state;
};

}  // namespace Input
}  // namespace Project
