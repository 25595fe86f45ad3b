#pragma once

#include "foundation/math/Vector2.h"

namespace Project {
namespace GUI {

// Something a page host offers the mouse to, once per update. Positions are
// GUI coordinates: window pixels, origin at the bottom-left corner, y up.
// Buttons are 0 left, 1 middle, 2 right. The events do nothing here.
class MouseEventHandler {
public:
    virtual ~MouseEventHandler();

    // Whether the handler takes mouse events at all.
    virtual bool acceptsMouse() const;
    // The button went down since the previous update.
    virtual void mouseButtonDown(int button, const Math::Vector2& position);
    // The button went up since the previous update.
    virtual void mouseButtonUp(int button, const Math::Vector2& position);
    // The mouse moved since the previous update.
    virtual void mouseMoved(const Math::Vector2& position, const Math::Vector2& previousPosition);
};

}  // namespace GUI
}  // namespace Project
