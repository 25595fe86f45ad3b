#pragma once

#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/gui/GUIPageHandler.h"

namespace Project {
namespace TWGame {

class PauseMenu;

// Base of the pause menu's pages: the owning pause menu (which outlives its
// pages), the click every button makes, and a refresh each time the page is
// shown. Its boxes are cut out of the whole window, as the pause menu is
// drawn over the game.
class PauseMenuPageHandler : public GUI::GUIPageHandler {
public:
    explicit PauseMenuPageHandler(PauseMenu& owner);
    ~PauseMenuPageHandler() override;

    // Plays the interface click; pages that override this call it first.
    void onButtonClicked(GUI::ClickableWidget& widget) override;
    // Each time the page is shown.
    virtual void refresh();

    // A box centred across the window, widthFraction of its width, between
    // bottomFraction and topFraction of its height.
    Spatial::AlignedBox2D layoutBox(double widthFraction, double topFraction, double bottomFraction) const;

    // The window size the game display holds (the video surface's without
    // a display).
    static int windowWidth();
    static int windowHeight();

protected:
    PauseMenu& getOwner() const { return owner; }
    // Places the host's item of that name; false when the host holds none.
    bool placeItem(const std::string& name, const Spatial::AlignedBox2D& box) const;

private:
    PauseMenu& owner;
};

}  // namespace TWGame
}  // namespace Project
