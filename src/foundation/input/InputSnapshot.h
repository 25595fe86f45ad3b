#pragma once

// The mouse as one input update left it: three button flags (0 left,
// 1 middle, 2 right), the pointer in window pixels (origin top left, as SDL
// reports it), the same point normalised to the window (x 0 left to 1 right,
// y 0 bottom to 1 top) and the wheel counter (+1 per step up, -1 per step
// down).

#include <SDL_events.h>

#include "foundation/input/MouseButtons.h"
#include "foundation/math/IntPoint.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Input {

class InputSnapshot {
public:
    // All buttons up, all numbers zero.
    InputSnapshot();

    void reset();
    // Mouse motion and mouse buttons change the snapshot; other events do not.
    // Positions outside the window are kept as reported (the normalised one
    // then lies outside 0..1); without a window only the pixel position moves.
    void applyEvent(const SDL_Event& event);

    // False for any index but 0, 1 and 2.
    bool isButtonDown(int button) const;
    const Math::IntPoint& getPixelPosition() const { return pixelPosition; }
    const Math::Vector2& getNormalizedPosition() const { return normalizedPosition; }
    int getWheelCounter() const { return wheelCounter; }

private:
    void applyMotion(int x, int y);
    void applyButton(int sdlButton, bool down);

    bool buttons[mouseButtonCount];
    Math::IntPoint pixelPosition;
    Math::Vector2 normalizedPosition;
    int wheelCounter;
};

}  // namespace Input
}  // namespace Project
