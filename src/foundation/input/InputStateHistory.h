#pragma once

// The mouse over two input updates: the snapshot this update left and the
// one before, plus the window events received since. Events wait in the
// queue until the next update applies them in arrival order, so a click or
// a wheel step becomes visible at one update and "was pressed" holds for
// exactly the span until the next. Button flags alone lose a press and its
// release that arrive between two updates (a touchpad tap), so each update
// also keeps every button change it applied, in arrival order.

#include <memory>

#include <SDL_events.h>

#include "foundation/container/List.h"
#include "foundation/container/Vector.h"
#include "foundation/input/InputSnapshot.h"
#include "foundation/input/ScreenPositionMapper.h"
#include "foundation/math/IntPoint.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Input {

class InputStateHistory {
public:
    // One press or release of a mouse button (0 left, 1 middle, 2 right) and
    // the pointer in window pixels (y down) when it happened.
    struct ButtonChange {
        int button;
        bool down;
        Math::IntPoint pixelPosition;
    };

    InputStateHistory();

    // Queued for the next update.
    void pushEvent(const SDL_Event& event);
    // The current snapshot becomes the previous one; then every queued event
    // is applied to the current snapshot and the queue is emptied.
    void update();
    // Every button press and release the last update applied, in order.
    const Container::Vector<ButtonChange>& getButtonChanges() const { return buttonChanges; }
    void setScreenPositionMapper(const std::weak_ptr<ScreenPositionMapper>& mapper);

    // Button indices 0 left, 1 middle, 2 right; any other is never down.
    bool isDown(int button) const;
    // Down now, up at the update before.
    bool wasPressed(int button) const;
    // Up now, down at the update before.
    bool wasReleased(int button) const;
    // The wheel counter rose at the last update.
    bool wheelMovedUp() const;
    // The current normalised position, passed through the position mapper
    // while one is set and alive.
    Math::Vector2 getMousePosition() const;

    const InputSnapshot& getCurrent() const { return current; }
    const InputSnapshot& getPrevious() const { return previous; }

private:
    std::weak_ptr<ScreenPositionMapper> positionMapper;
    InputSnapshot current;
    InputSnapshot previous;
    Container::List<SDL_Event> queue;
    Container::Vector<ButtonChange> buttonChanges;
};

}  // namespace Input
}  // namespace Project
