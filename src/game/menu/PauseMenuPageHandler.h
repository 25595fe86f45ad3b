#pragma once

#include "game/menu/MenuPageHandler.h"
#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace TWGame {

class PauseMenu;

// Base of the pause menu's pages: the owning pause menu (which outlives its
// pages) and a refresh each time the page is shown. Its boxes are cut out of
// the whole window, as the pause menu is drawn over the game; the click is
// the menu pages' common one.
class PauseMenuPageHandler : public MenuPageHandler {
public:
    explicit PauseMenuPageHandler(PauseMenu& owner);
    ~PauseMenuPageHandler() override;

    // Each time the page is shown.
    virtual void refresh();
    // A key went down while the page is shown (before the key state holds
    // it); true when the page took it, and the game must not act on it too.
    virtual bool onKeyDown(int key);

    // The window size the game display holds (the video surface's without
    // a display).
    static int windowWidth();
    static int windowHeight();

protected:
    PauseMenu& getOwner() const { return owner; }
    // The whole window: layoutBox cuts its boxes out of it.
    Spatial::AlignedBox2D layoutArea() const override;

private:
    PauseMenu& owner;
};

}  // namespace TWGame
}  // namespace Project
