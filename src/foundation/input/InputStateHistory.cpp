/*
 * Turns queued SDL events into mouse state for each update. update copies the current snapshot
 * into the previous one and then replays the queue into the current one, noting button changes as
 * it goes. The pressed and released queries compare the two snapshots.
 */
#include "foundation/input/InputStateHistory.h"

#include "foundation/input/MouseButtons.h"

namespace Project {
namespace Input {

InputStateHistory::InputStateHistory() {}

void InputStateHistory::pushEvent(const SDL_Event& event) { queue.pushBack(event); }

void InputStateHistory::update() {
    // Copying before the queue is applied is what lets wasPressed and wasReleased compare this
    // update with the last one.
    previous = current;
    buttonChanges.clear();
    while (!queue.isEmpty()) {
        const SDL_Event& event = *queue.begin();
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            const int button = mouseButtonIndex(event.button.button);
            // SDL sends a motion first when the pointer moved, so the
            // snapshot's position is where the button changed.
            if (isMouseButton(button)) {
                // The position comes from before applyEvent, which is the same as after it, since
                // a button event does not move the pointer.
                buttonChanges.add(ButtonChange{button, event.type == SDL_MOUSEBUTTONDOWN, current.getPixelPosition()});
            }
        }
        current.applyEvent(event);
        queue.popFront();
    }
}

void InputStateHistory::setScreenPositionMapper(const std::weak_ptr<ScreenPositionMapper>& mapper) {
    positionMapper = mapper;
}

bool InputStateHistory::isDown(int button) const { return current.isButtonDown(button); }

bool InputStateHistory::wasPressed(int button) const {
    return current.isButtonDown(button) && !previous.isButtonDown(button);
}

bool InputStateHistory::wasReleased(int button) const {
    return !current.isButtonDown(button) && previous.isButtonDown(button);
}

bool InputStateHistory::wheelMovedUp() const {
    // Only a net rise counts. One step up and one step down between two updates leave the counter
    // equal, so this returns false.
    return previous.getWheelCounter() < current.getWheelCounter();
}

Math::Vector2 InputStateHistory::getMousePosition() const {
    // A mapper that has already been destroyed is treated the same as having no mapper.
    const std::shared_ptr<ScreenPositionMapper> mapper = positionMapper.lock();
    if (!mapper) return current.getNormalizedPosition();
    return mapper->mapScreenPosition(current.getNormalizedPosition());
}

}  // namespace Input
}  // namespace Project
