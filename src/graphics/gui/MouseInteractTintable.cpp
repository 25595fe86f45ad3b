/*
 * Holds three fixed tints and picks one for a ClickableWidget state, comparing it against that
 * class's hovered and pressed constants.
 */
#include "graphics/gui/MouseInteractTintable.h"

#include "graphics/gui/ClickableWidget.h"

namespace Project {
namespace GUI {

MouseInteractTintable::MouseInteractTintable()
    : normalColor(1.0f, 1.0f, 1.0f, 1.0f), hoverColor(0.75f, 0.85f, 1.0f, 1.0f), pressedColor(0.5f, 0.75f, 1.0f, 1.0f) {}

MouseInteractTintable::~MouseInteractTintable() {}

const OpenGL::Color& MouseInteractTintable::getTint(int state) const {
    if (state == ClickableWidget::stateHovered) return hoverColor;
    if (state == ClickableWidget::statePressed) return pressedColor;
    // Any other state, including an unknown value, falls back to the white normal tint.
    return normalColor;
}

}  // namespace GUI
}  // namespace Project
