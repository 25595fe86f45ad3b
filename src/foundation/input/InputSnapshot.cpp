/*
 * Builds up the mouse state from SDL events. applyEvent sends motion to applyMotion, which stores
 * the pixel position and derives the normalised one from the screen size. It sends button events
 * to applyButton, which sets the three button flags or counts wheel steps.
 */
#include "foundation/input/InputSnapshot.h"

#include "foundation/input/ScreenSize.h"

namespace Project {
namespace Input {

InputSnapshot::InputSnapshot() { reset(); }

void InputSnapshot::reset() {
    for (bool& button : buttons) button = false;
    pixelPosition = Math::IntPoint();
    normalizedPosition = Math::Vector2();
    wheelCounter = 0;
}

void InputSnapshot::applyEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: applyMotion(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN: applyButton(event.button.button, true); break;
        case SDL_MOUSEBUTTONUP: applyButton(event.button.button, false); break;
        default: break;
    }
}

void InputSnapshot::applyMotion(int x, int y) {
    pixelPosition = Math::IntPoint(x, y);
    const int width = screenWidth();
    const int height = screenHeight();
    // A zero or negative screen size would divide by zero, so the normalised position keeps its
    // last value.
    if (width <= 0 || height <= 0) return;
    // The y axis is flipped. For example, pixel (200, 150) on an 800x600 window becomes (0.25,
    // 0.75).
    normalizedPosition = Math::Vector2(static_cast<double>(x) / width, 1.0 - static_cast<double>(y) / height);
}

void InputSnapshot::applyButton(int sdlButton, bool down) {
    const int index = mouseButtonIndex(sdlButton);
    if (isMouseButton(index)) {
        buttons[index] = down;
        return;
    }
    // The wheel arrives as button presses; its releases mean nothing.
    if (!down) return;
    if (sdlButton == SDL_BUTTON_WHEELUP) {
        ++wheelCounter;
    } else if (sdlButton == SDL_BUTTON_WHEELDOWN) {
        --wheelCounter;
    }
}

// Checking the index first keeps the array read within its three flags.
bool InputSnapshot::isButtonDown(int button) const { return isMouseButton(button) && buttons[button]; }

}  // namespace Input
}  // namespace Project
