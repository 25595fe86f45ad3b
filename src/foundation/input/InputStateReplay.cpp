/*
 * Records a game input state as changes only, and replays them. record compares the live state
 * with the last recorded one. It stores one digital event holding a bitmask of the actions that
 * flipped, plus one analog event per changed axis, each tagged with the step counter. playback
 * walks both event lists with separate positions. Both must be called once per world step from a
 * reset, because steps are matched by count alone.
 */
#include "foundation/input/InputStateReplay.h"

#include "foundation/container/ContainerText.h"

namespace Project {
namespace Input {

InputStateReplay::InputStateReplay() : digitalPosition(0), analogPosition(0), stepCounter(0) {}

void InputStateReplay::reset() {
    digitalEvents.clear();
    analogEvents.clear();
    digitalPosition = 0;
    analogPosition = 0;
    stepCounter = 0;
    state = GameInputState();
}

void InputStateReplay::record(const GameInputState& live) {
    const unsigned int step = static_cast<unsigned int>(stepCounter);
    GameInputState::ActionSet changed = 0;
    for (int action = 0; action < gameActionCount; ++action) {
        if (live.isDown(action) == state.isDown(action)) continue;
        // For example, if actions 0 and 3 flipped, changed becomes 1 | 8 = 9, stored as a single
        // event for this step.
        changed = static_cast<GameInputState::ActionSet>(changed | (1u << action));
    }
    if (changed != 0) {
        DigitalChangeEvent event;
        event.changed = changed;
        event.step = step;
        digitalEvents.pushBack(event);
    }
    for (int axis = 0; axis < gameAxisCount; ++axis) {
        // Axis values are compared exactly, so any change, however small, gets an event.
        if (live.getAxis(axis) == state.getAxis(axis)) continue;
        AnalogChangeEvent event;
        event.axis = axis;
        event.value = live.getAxis(axis);
        event.step = step;
        analogEvents.pushBack(event);
    }
    // state holds the last recorded state, which is the base for the next step's comparison.
    state = live;
    ++stepCounter;
}

void InputStateReplay::playback() {
    const unsigned int step = static_cast<unsigned int>(stepCounter);
    GameInputState::ActionSet toggles = 0;
    // At most one digital event is used per step, matching record, which writes at most one per
    // step.
    if (digitalPosition < digitalEvents.size() && digitalEvents.get(digitalPosition).step == step) {
        toggles = digitalEvents.get(digitalPosition).changed;
        ++digitalPosition;
    }
    // Every action is set, toggled or not, so that the previous set follows
    // the current one exactly as it did while recording.
    for (int action = 0; action < gameActionCount; ++action) {
        const bool toggled = (toggles & (1u << action)) != 0;
        // A set bit toggles the action: down becomes up and up becomes down. A clear bit keeps the
        // action as it was.
        state.setDown(action, state.isDown(action) != toggled);
    }
    // The test is <= rather than ==, so analog events whose step has already passed are still
    // applied here, in order.
    while (analogPosition < analogEvents.size() && analogEvents.get(analogPosition).step <= step) {
        const AnalogChangeEvent& event = analogEvents.get(analogPosition);
        state.setAxis(event.axis, event.value);
        ++analogPosition;
    }
    ++stepCounter;
}

std::ostream& InputStateReplay::write(std::ostream& out) const {
    digitalEvents.write(out);
    out << '\n';
    analogEvents.write(out);
    return out;
}

std::istream& InputStateReplay::read(std::istream& in) {
    reset();
    digitalEvents.read(in, false);
    analogEvents.read(in, false);
    return in;
}

std::ostream& operator<<(std::ostream& out, const InputStateReplay::DigitalChangeEvent& event) {
    return out << static_cast<unsigned int>(event.changed) << ' ' << event.step;
}

std::istream& operator>>(std::istream& in, InputStateReplay::DigitalChangeEvent& event) {
    unsigned long changed = 0;
    unsigned int step = 0;
    if (!(in >> changed >> step)) return in;
    // Bits above the action set are dropped, so a larger number still reads as a valid set.
    event.changed = static_cast<GameInputState::ActionSet>(changed & GameInputState::allActions);
    event.step = step;
    return in;
}

std::ostream& operator<<(std::ostream& out, const InputStateReplay::AnalogChangeEvent& event) {
    out << event.axis << ' ';
    Container::writeNumber(out, event.value);
    return out << ' ' << event.step;
}

std::istream& operator>>(std::istream& in, InputStateReplay::AnalogChangeEvent& event) {
    int axis = 0;
    double value = 0.0;
    unsigned int step = 0;
    if (!(in >> axis >> value >> step)) return in;
    if (!isGameAxis(axis)) {
        // Stored, it would name an axis the state does not have.
        in.setstate(std::ios::failbit);
        return in;
    }
    event.axis = axis;
    event.value = value;
    event.step = step;
    return in;
}

}  // namespace Input
}  // namespace Project
