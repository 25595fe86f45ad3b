#include "foundation/input/InputMapper.h"

#include "foundation/input/InputActionText.h"
#include "foundation/input/InputKeyAction.h"
#include "foundation/input/WeakJoystickUser.h"
#include "foundation/misc/AtomicFileWriter.h"

namespace Project {
namespace Input {

InputMapper::InputMapper() {}

void InputMapper::append(ActionList& list, const InputAction& binding) {
    ActionRef copy = binding.clone();
    if (copy) list.pushBack(copy);
}

void InputMapper::bindAction(int action, const InputAction& binding) {
    if (isGameAction(action)) append(actions[action], binding);
}

void InputMapper::bindAxis(int axis, const InputAction& binding) {
    if (isGameAxis(axis)) append(axes[axis], binding);
}

void InputMapper::bindKey(int action, int key, bool invert) {
    if (!isGameAction(action)) return;
    actions[action].pushBack(std::make_shared<InputKeyAction>(key, invert, 0.0, 1.0));
}

void InputMapper::clearAction(int action) {
    if (isGameAction(action)) actions[action].clear();
}

void InputMapper::clearAxis(int axis) {
    if (isGameAxis(axis)) axes[axis].clear();
}

void InputMapper::clear() {
    for (ActionList& list : actions) list.clear();
    for (ActionList& list : axes) list.clear();
}

Iterator::Iterator<InputMapper::ActionRef> InputMapper::getActions(int action) const {
    if (!isGameAction(action)) return Iterator::Iterator<ActionRef>();
    return actions[action].getIterator();
}

Iterator::Iterator<InputMapper::ActionRef> InputMapper::getAxisActions(int axis) const {
    if (!isGameAxis(axis)) return Iterator::Iterator<ActionRef>();
    return axes[axis].getIterator();
}

namespace {

// A binding whose controller went away is of no more use. One read from a
// mapping file while no controller was open is kept, unasked: it is the
// player's, and is written back with the rest of the mapping.
bool isLostBinding(const InputAction& binding) {
    const WeakJoystickUser* user = dynamic_cast<const WeakJoystickUser*>(&binding);
    return user && user->lostJoystick();
}

// Walks one binding list: a binding that lost its controller is dropped,
// every valid one is looked at and then updated.
template <typename Look>
void visitValidBindings(InputMapper::ActionList& list, Look look) {
    InputMapper::ActionList::Position it = list.begin();
    while (it != list.end()) {
        InputMapper::ActionList::Position next = it;
        ++next;
        InputAction& binding = **it;
        if (!binding.isValid()) {
            if (isLostBinding(binding)) list.eraseAt(it);
        } else {
            look(binding);
            binding.update();
        }
        it = next;
    }
}

}  // namespace

// Once one binding is found down the rest are not asked, but each is still
// updated (a wheel binding must remember the counter it saw).
bool InputMapper::evaluateAction(ActionList& list) {
    bool down = false;
    visitValidBindings(list, [&down](const InputAction& binding) {
        if (!down) down = binding.isDown();
    });
    return down;
}

double InputMapper::evaluateAxis(ActionList& list) {
    double sum = 0.0;
    visitValidBindings(list, [&sum](const InputAction& binding) { sum += binding.getValue(); });
    return sum;
}

void InputMapper::update() {
    for (int action = 0; action < gameActionCount; ++action) {
        state.setDown(action, evaluateAction(actions[action]));
    }
    for (int axis = 0; axis < gameAxisCount; ++axis) {
        state.setAxis(axis, evaluateAxis(axes[axis]));
    }
}

void InputMapper::writeList(std::ostream& out, const std::string& id, const ActionList& list) {
    for (ActionList::ConstPosition it = list.begin(); it != list.end(); ++it) {
        out << id << ' ';
        writeInputAction(out, **it);
        out << '\n';
    }
}

std::ostream& InputMapper::write(std::ostream& out) const {
    for (int action = 0; action < gameActionCount; ++action) {
        writeList(out, gameActionId(action), actions[action]);
    }
    for (int axis = 0; axis < gameAxisCount; ++axis) {
        writeList(out, gameAxisId(axis), axes[axis]);
    }
    return out;
}

bool InputMapper::writeFile(const std::string& path) const {
    return Misc::writeFileAtomically(path, [this](std::ostream& out) { write(out); });
}

}  // namespace Input
}  // namespace Project
