#pragma once

// The three mouse buttons the game knows: index 0 left, 1 middle, 2 right.

#include <string>

namespace Project {
namespace Input {

const int mouseButtonCount = 3;

inline bool isMouseButton(int index) { return index >= 0 && index < mouseButtonCount; }

// SDL's button numbers 1, 2, 3 give 0, 1, 2; any other (the wheel among
// them) gives 3.
int mouseButtonIndex(int sdlButton);
// "Mouse Left", "Mouse Middle", "Mouse Right"; empty for any other index.
std::string mouseButtonName(int index);

}  // namespace Input
}  // namespace Project
