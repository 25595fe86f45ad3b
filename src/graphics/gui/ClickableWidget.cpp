/*
 * Tracks a button's press from the mouse events its host passes in. Each event records the
 * pointer, getState derives the state from enabled, that position and the pressed flag, and a
 * release while pressed asks the page handler to handle the click.
 */
#include "graphics/gui/ClickableWidget.h"

#include <memory>

#include "graphics/gui/GUIPageHandler.h"
#include "graphics/gui/GUIPageHost.h"

namespace Project {
namespace GUI {

ClickableWidget::ClickableWidget(const std::string& name, GUIPageHost* host)
    : GUIWidget(name, host), enabled(false), pressed(false), lastMousePosition(), acceptedButtons{true, false, false} {}

ClickableWidget::~ClickableWidget() {}

bool ClickableWidget::acceptsButton(int button) const {
    return button >= 0 && button < buttonCount && acceptedButtons[button];
}

void ClickableWidget::setAcceptsButton(int button, bool accepted) {
    if (button >= 0 && button < buttonCount) acceptedButtons[button] = accepted;
}

int ClickableWidget::getState() const {
    // The state is recomputed on every call, so it follows the widget box of the last placement
    // and the last recorded position.
    if (!enabled || !getWidgetBox().containsPoint(lastMousePosition)) return stateIdle;
    return pressed ? statePressed : stateHovered;
}

bool ClickableWidget::acceptsMouse() const { return enabled; }

void ClickableWidget::mouseButtonDown(int button, const Math::Vector2& position) {
    lastMousePosition = position;
    // A press counts only when it begins over the box with an accepted button; pressing outside
    // and then moving in gives hovered, not pressed.
    if (getState() == stateHovered && acceptsButton(button)) pressed = true;
}

void ClickableWidget::mouseButtonUp(int button, const Math::Vector2& position) {
    lastMousePosition = position;
    if (getState() == statePressed && getHost()) {
        std::shared_ptr<GUIPageHandler> handler = getHost()->getPageHandler();
        if (handler) handler->onButtonClicked(*this);
    }
    // Cleared after every release, so each click needs a new press.
    pressed = false;
}

void ClickableWidget::mouseMoved(const Math::Vector2& position, const Math::Vector2& previousPosition) {
    lastMousePosition = position;
}

}  // namespace GUI
}  // namespace Project
