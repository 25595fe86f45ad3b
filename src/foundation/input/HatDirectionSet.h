#pragma once

// The directions a joystick hat points to, as SDL 1.2's hat bits in one
// byte. Directions are numbered 0 right, 1 up, 2 left, 3 down; 4 stands for
// "no direction" and has no bit.

#include <cstdint>
#include <string>

namespace Project {
namespace Input {

enum HatDirection {
    hatRight = 0,
    hatUp = 1,
    hatLeft = 2,
    hatDown = 3,
    hatNoDirection = 4
};

class HatDirectionSet {
public:
    HatDirectionSet() : bits(0) {}
    explicit HatDirectionSet(uint8_t bits) : bits(bits) {}

    bool contains(int direction) const;
    void add(int direction);
    bool isEmpty() const { return bits == 0; }
    // The directions held by both sets.
    HatDirectionSet intersect(const HatDirectionSet& other) const;

    bool operator==(const HatDirectionSet& other) const { return bits == other.bits; }
    bool operator!=(const HatDirectionSet& other) const { return bits != other.bits; }

private:
    uint8_t bits;
};

// "right", "up", "left", "down"; empty for any other number.
std::string hatDirectionName(int direction);
// 0..3, or hatNoDirection (4) for a text that names no direction.
int hatDirectionFromName(const std::string& name);
// SDL_HAT_RIGHT, SDL_HAT_UP, SDL_HAT_LEFT, SDL_HAT_DOWN; 0 for any other number.
uint8_t hatDirectionMask(int direction);

}  // namespace Input
}  // namespace Project
