/*
 * Default bodies for the mouse handler: a handler accepts the mouse unless it overrides
 * acceptsMouse, and the three events are ignored, so subclasses override only what they need.
 */
#include "graphics/gui/MouseEventHandler.h"

namespace Project {
namespace GUI {

MouseEventHandler::~MouseEventHandler() {}

bool MouseEventHandler::acceptsMouse() const { return true; }

void MouseEventHandler::mouseButtonDown(int button, const Math::Vector2& position) {}

void MouseEventHandler::mouseButtonUp(int button, const Math::Vector2& position) {}

void MouseEventHandler::mouseMoved(const Math::Vector2& position, const Math::Vector2& previousPosition) {}

}  // namespace GUI
}  // namespace Project
