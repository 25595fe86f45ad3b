#pragma once

#include <string>

#include "foundation/math/Vector2.h"
#include "graphics/gui/GUIWidget.h"

namespace Project {
namespace GUI {

// A widget that can be clicked (a button). It takes mouse events only once
// enabled. State: idle (0) → hovered (1) while the mouse is over its widget
// box → pressed (2) after an accepted button went down while hovered.
// Releasing any button while pressed and still over the box reports a click
// to the page; every release ends the press. Moving out while pressed shows
// idle, moving back in shows pressed again.
class ClickableWidget : public GUIWidget {
public:
    enum State { stateIdle = 0, stateHovered = 1, statePressed = 2 };

    // Not enabled; only the left button accepted.
    ClickableWidget(const std::string& name, GUIPageHost* host);
    ~ClickableWidget() override;

    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    // Buttons 0 to 2; any other is never accepted.
    bool acceptsButton(int button) const;
    // A State.
    int getState() const;

    bool acceptsMouse() const override;
    void mouseButtonDown(int button, const Math::Vector2& position) override;
    void mouseButtonUp(int button, const Math::Vector2& position) override;
    void mouseMoved(const Math::Vector2& position, const Math::Vector2& previousPosition) override;

protected:
    // For widgets that answer other buttons than the left one.
    void setAcceptsButton(int button, bool accepted);

private:
    static const int buttonCount = 3;

    bool enabled;
    bool pressed;
    Math::Vector2 lastMousePosition;
    bool acceptedButtons[buttonCount];
};

}  // namespace GUI
}  // namespace Project
