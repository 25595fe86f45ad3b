#pragma once

// Clicks as a player makes them with the mouse, for the tests that drive the
// real game: the pointer moves onto a point, the left button goes down two
// frames later and comes up two frames after that. Points are GUI
// coordinates (window pixels, origin at the lower left).
//
// Only SDL events are made: the X server's pointer stays where it is. The gl
// tests share one display, so moving that pointer would move it over the
// windows of the other tests running at the same time and take their
// buttons out from under their clicks.

#include <SDL.h>

#include "foundation/input/ScreenSize.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/gui/GUIWidget.h"

class PointerScript {
public:
    // Moves the pointer there at this frame; the press and release follow.
    void clickAt(double guiX, double guiY, int frame) {
        // SDL counts rows down from the top of the window.
        const int x = static_cast<int>(guiX);
        const int y = Project::Input::screenHeight() - static_cast<int>(guiY);
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = static_cast<Uint16>(x);
        motion.motion.y = static_cast<Uint16>(y);
        SDL_PushEvent(&motion);
        pending = true;
        tap = false;
        pressAt = frame + 2;
    }
    // A tap as a touchpad makes it: the press and the release arrive
    // together, within one frame, two frames after the move.
    bool tapWidget(const Project::GUI::GUIWidget* widget, int frame) {
        if (!clickWidget(widget, frame)) return false;
        tap = true;
        return true;
    }
    // The middle of the widget's box; false for no widget or an empty box.
    bool clickWidget(const Project::GUI::GUIWidget* widget, int frame) {
        if (!widget) return false;
        const Project::Spatial::AlignedBox2D& box = widget->getWidgetBox();
        if (box.getWidth() <= 0.0 || box.getHeight() <= 0.0) return false;
        clickAt(0.5 * (box.getMinX() + box.getMaxX()), 0.5 * (box.getMinY() + box.getMaxY()), frame);
        return true;
    }
    // The button events due at this frame; before the loop handles its events.
    void pump(int frame) {
        if (pending && frame == pressAt) pushButton(SDL_MOUSEBUTTONDOWN);
        if (pending && frame == (tap ? pressAt : pressAt + 2)) {
            pushButton(SDL_MOUSEBUTTONUP);
            pending = false;
        }
    }

private:
    static void pushButton(Uint8 type) {
        SDL_Event event = {};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    bool pending = false;
    bool tap = false;
    int pressAt = -1;
};
