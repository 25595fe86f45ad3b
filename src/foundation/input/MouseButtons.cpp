/*
 * Converts SDL's mouse button numbers to the game's indices 0 to 2 and names each index; any other
 * button gives mouseButtonCount, which isMouseButton rejects.
 */
#include "foundation/input/MouseButtons.h"

#include <SDL_mouse.h>

namespace Project {
namespace Input {

int mouseButtonIndex(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_MIDDLE: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        default: return mouseButtonCount;
    }
}

std::string mouseButtonName(int index) {
    switch (index) {
        case 0: return "Mouse Left";
        case 1: return "Mouse Middle";
        case 2: return "Mouse Right";
        default: return std::string();
    }
}

}  // namespace Input
}  // namespace Project
