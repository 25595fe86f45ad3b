#pragma once

#include "foundation/math/Color.h"

namespace Project {
namespace GUI {

// The tints a clickable widget shows for its states: white when idle, a
// light blue when hovered, a deeper blue when pressed.
class MouseInteractTintable {
public:
    MouseInteractTintable();
    virtual ~MouseInteractTintable();

    // A ClickableWidget state: 1 hovered, 2 pressed, anything else normal.
    const OpenGL::Color& getTint(int state) const;

private:
    OpenGL::Color normalColor;
    OpenGL::Color hoverColor;
    OpenGL::Color pressedColor;
};

}  // namespace GUI
}  // namespace Project
