/*
 * Maps hat direction numbers 0..3 to text names and SDL hat bits through two parallel tables
 * indexed by the number, and keeps a set of directions as those bits OR-ed into one byte. Each
 * lookup checks the number first, so an out-of-range number gives an empty name or a zero mask.
 */
#include "foundation/input/HatDirectionSet.h"

#include <SDL_joystick.h>

namespace Project {
namespace Input {

namespace {

// Both tables are indexed by direction number, so their order must match the HatDirection enum.
const char* const directionNames[hatNoDirection] = {"right", "up", "left", "down"};
const uint8_t directionMasks[hatNoDirection] = {SDL_HAT_RIGHT, SDL_HAT_UP, SDL_HAT_LEFT, SDL_HAT_DOWN};

bool isDirection(int direction) { return direction >= 0 && direction < hatNoDirection; }

}  // namespace

bool HatDirectionSet::contains(int direction) const {
    const uint8_t mask = hatDirectionMask(direction);
    return mask != 0 && (bits & mask) != 0;
}

// An out-of-range number ORs in 0 and leaves the set unchanged; add(4) after add(1) still holds
// only the up bit.
void HatDirectionSet::add(int direction) { bits = static_cast<uint8_t>(bits | hatDirectionMask(direction)); }

HatDirectionSet HatDirectionSet::intersect(const HatDirectionSet& other) const {
    return HatDirectionSet(static_cast<uint8_t>(bits & other.bits));
}

std::string hatDirectionName(int direction) {
    return isDirection(direction) ? directionNames[direction] : std::string();
}

// The comparison is exact and case-sensitive, so "Up" gives hatNoDirection.
int hatDirectionFromName(const std::string& name) {
    for (int direction = 0; direction < hatNoDirection; ++direction) {
        if (name == directionNames[direction]) return direction;
    }
    return hatNoDirection;
}

uint8_t hatDirectionMask(int direction) { return isDirection(direction) ? directionMasks[direction] : 0; }

}  // namespace Input
}  // namespace Project
