/*
 * Keeps the look offset for recording and playing back. record appends an event only on change,
 * stamped with stepCounter and the sub-index. play consumes events strictly in order, one at a
 * time, only when both stamps match the current step and sub-index. write and read pass the event
 * list through the container's stream form.
 */
#include "player/PlayerLookReplay.h"

#include <limits>

#include "foundation/container/ContainerText.h"

namespace Project {
namespace TWPlayer {

PlayerLookReplay::PlayerLookReplay() : stepCounter(0), playIndex(0) {}

void PlayerLookReplay::reset() {
    currentOffset = Math::Vector2();
    events.clear();
    playIndex = 0;
    stepCounter = 0;
}

void PlayerLookReplay::record(std::uint16_t subIndex, const Math::Vector2& offset) {
    // Compared against the offset last recorded or played, so right after reset a zero offset
    // records nothing.
    if (offset == currentOffset) return;
    LookPosEvent event;
    event.offset = offset;
    event.step = stepCounter;
    event.subIndex = subIndex;
    events.add(event);
    currentOffset = offset;
}

void PlayerLookReplay::play(std::uint16_t subIndex) {
    if (playIndex >= events.size()) return;
    const LookPosEvent& event = events.at(playIndex);
    // A stamp that never matches stalls playback at that event, since later events are never
    // looked at.
    if (event.step != stepCounter || event.subIndex != subIndex) return;
    currentOffset = event.offset;
    ++playIndex;
}

std::ostream& PlayerLookReplay::write(std::ostream& out) const { return events.write(out); }

std::istream& PlayerLookReplay::read(std::istream& in) {
    reset();
    return events.read(in, false);
}

std::ostream& writeLookPosEvent(std::ostream& out, const PlayerLookReplay::LookPosEvent& event) {
    Math::writeVector2(out, event.offset);
    return out << ' ' << event.step << ' ' << event.subIndex;
}

std::istream& readLookPosEvent(std::istream& in, PlayerLookReplay::LookPosEvent& event) {
    Math::Vector2 offset;
    int step = 0;
    // Read wide so that out-of-range values are caught rather than wrapped: 70000 sets failbit and
    // leaves the event untouched.
    unsigned int subIndex = 0;
    if (!Math::readVector2(in, offset) || !(in >> step >> subIndex)) return in;
    if (subIndex > std::numeric_limits<std::uint16_t>::max()) {
        in.setstate(std::ios::failbit);
        return in;
    }
    event.offset = offset;
    event.step = step;
    event.subIndex = static_cast<std::uint16_t>(subIndex);
    return in;
}

std::ostream& operator<<(std::ostream& out, const PlayerLookReplay::LookPosEvent& event) {
    return writeLookPosEvent(out, event);
}

std::istream& operator>>(std::istream& in, PlayerLookReplay::LookPosEvent& event) {
    return readLookPosEvent(in, event);
}

}  // namespace TWPlayer
}  // namespace Project
