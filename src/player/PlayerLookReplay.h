#pragma once

// Where the player looked, for replays. Keys and buttons are recorded by the
// input layer; the look position (which steers aiming and the camera) is
// kept here as an offset from the player's body, one event each time it
// changes, stamped with the world step and which of the step's two look
// updates made it: sub-index 0 the control's own update in phase 0, 1 the
// update made for the camera after the physics step.
//
// Text form, inside the game's replay file (the container sequence form):
//   event count, then one line per event: (x,y) step sub-index
// The offsets are written in their shortest exact form, so that a replay
// sees the very offsets that were recorded.

#include <cstdint>
#include <istream>
#include <ostream>

#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace TWPlayer {

class PlayerLookReplay {
public:
    struct LookPosEvent {
        // The look position minus the player's position, world units.
        Math::Vector2 offset;
        int step = 0;
        std::uint16_t subIndex = 0;
    };

    PlayerLookReplay();

    // No events, offset zero, play index and step counter 0.
    void reset();
    // Appends an event when the offset differs from the current one; an
    // unchanged offset records nothing.
    void record(std::uint16_t subIndex, const Math::Vector2& offset);
    // Takes the next event when it was made at this step by this update; at
    // most one event per call. Between events the last offset stays.
    void play(std::uint16_t subIndex);
    const Math::Vector2& getOffset() const { return currentOffset; }

    int getStep() const { return stepCounter; }
    // Once after every world step.
    void advanceStep() { ++stepCounter; }

    const Container::Vector<LookPosEvent>& getEvents() const { return events; }

    std::ostream& write(std::ostream& out) const;
    // Resets, then reads the events. A truncated or malformed record keeps
    // the events read before the fault and leaves the stream failed.
    std::istream& read(std::istream& in);

private:
    int stepCounter;
    Math::Vector2 currentOffset;
    std::uint32_t playIndex;
    Container::Vector<LookPosEvent> events;
};

// One event in its line form: (x,y) step sub-index.
std::ostream& writeLookPosEvent(std::ostream& out, const PlayerLookReplay::LookPosEvent& event);
// The event changes only when the whole line form was read.
std::istream& readLookPosEvent(std::istream& in, PlayerLookReplay::LookPosEvent& event);
std::ostream& operator<<(std::ostream& out, const PlayerLookReplay::LookPosEvent& event);
std::istream& operator>>(std::istream& in, PlayerLookReplay::LookPosEvent& event);

}  // namespace TWPlayer
}  // namespace Project
