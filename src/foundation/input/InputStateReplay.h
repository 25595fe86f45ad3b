#pragma once

// Records one player's game input step by step as change events, plays it
// back, and reads and writes the record as text inside the game's replay
// files. Step numbers count world steps since the last reset, so a record
// plays back correctly only from the start of the level it was made in.
//
// Text form (the container sequence form, twice):
//   digital event count, then one line per event: changed set, step
//   an empty line
//   analog event count, then one line per event: axis, value, step
// A changed set is bit n for action n (0..16383).

#include <istream>
#include <ostream>

#include "foundation/container/Vector.h"
#include "foundation/input/GameInputState.h"

namespace Project {
namespace Input {

class InputStateReplay {
public:
    // The actions whose "down" flipped at one step.
    struct DigitalChangeEvent {
        GameInputState::ActionSet changed = 0;
        unsigned int step = 0;
    };

    // One axis taking a new value at one step.
    struct AnalogChangeEvent {
        int axis = 0;
        double value = 0.0;
        unsigned int step = 0;
    };

    InputStateReplay();

    // No events, positions and step counter 0, a new action state.
    void reset();
    // Once per world step while recording, with the live state.
    void record(const GameInputState& live);
    // Once per world step while playing back; afterwards getState holds the
    // step's replayed state. Past the last event nothing changes any more.
    void playback();

    const GameInputState& getState() const { return state; }
    int getStepCount() const { return stepCounter; }

    std::ostream& write(std::ostream& out) const;
    // Resets, then reads both event lists. A truncated or malformed record
    // keeps the events read before the fault and leaves the stream failed;
    // an analog event naming an axis other than 0 or 1 counts as malformed.
    std::istream& read(std::istream& in);

private:
    Container::Vector<DigitalChangeEvent> digitalEvents;
    Container::Vector<AnalogChangeEvent> analogEvents;
    uint32_t digitalPosition;
    uint32_t analogPosition;
    int stepCounter;
    GameInputState state;
};

// The item forms inside the container sequences (one event per line).
std::ostream& operator<<(std::ostream& out, const InputStateReplay::DigitalChangeEvent& event);
// Keeps the low 14 bits of the set.
std::istream& operator>>(std::istream& in, InputStateReplay::DigitalChangeEvent& event);
// The value in its shortest exact form, so that playback sees the recorded value.
std::ostream& operator<<(std::ostream& out, const InputStateReplay::AnalogChangeEvent& event);
// Fails the stream for an axis other than 0 or 1.
std::istream& operator>>(std::istream& in, InputStateReplay::AnalogChangeEvent& event);

}  // namespace Input
}  // namespace Project
