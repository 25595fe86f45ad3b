#pragma once

#include "foundation/misc/Singleton.h"

namespace Project {
namespace TWGame {

// What a level's triggers may do to the view: force how much of the level
// the screen shows, and how far the view follows the mouse meanwhile. The
// game display, which lives with the game loop above the level objects,
// implements it and registers itself as this singleton too.
class ViewHeightControl : public Misc::Singleton<ViewHeightControl> {
public:
    ~ViewHeightControl() override;

    virtual void setViewHeightForced(bool forced) = 0;
    // World units.
    virtual void setForcedViewHeight(double height) = 0;
    virtual void setMouseLookFactor(double factor) = 0;
    // Moves the camera to the target height at once instead of gradually.
    virtual void applyViewHeight() = 0;
    // A length on the screen, in pixels, as world units at the current view
    // (the HUD's reticule parts are spaced in pixels); the length itself
    // when nothing implements the view.
    virtual double pixelsToWorld(double length) const;
};

}  // namespace TWGame
}  // namespace Project
