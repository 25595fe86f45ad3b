#pragma once

#include <memory>
#include <string>
#include <vector>

#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/gui/GUIPageHandler.h"
#include "graphics/text/TextStyle.h"

namespace Project {
namespace GUI {
class GUIPageHost;
class TextureRowSequenceWidget;
}  // namespace GUI
namespace Texture {
class TextureObject;
}

namespace TWGame {

// What every page of the main menu and of the pause menu shares: the click
// that every button of every page makes, the boxes a page cuts out of the
// area it lays itself out in, and placing the host's items there. The main
// menu's pages lay themselves out in the page box, the pause menu's in the
// whole window. GUI coordinates are window pixels, origin at the lower left.
class MenuPageHandler : public GUI::GUIPageHandler {
public:
    ~MenuPageHandler() override;

    // Plays the interface click; pages that override this call it first.
    void onButtonClicked(GUI::ClickableWidget& widget) override;

    // A box centred across the layout area, widthFraction of its width,
    // between bottomFraction and topFraction of its height from its lower
    // edge.
    Spatial::AlignedBox2D layoutBox(double widthFraction, double topFraction, double bottomFraction) const;

protected:
    MenuPageHandler();

    // The area the page lays itself out in.
    virtual Spatial::AlignedBox2D layoutArea() const = 0;
    // Places the host's item of that name; false when the host holds none.
    bool placeItem(const std::string& name, const Spatial::AlignedBox2D& box) const;
    // Raises the trigger that saves the chosen save file's preferences and
    // the input mapping, as leaving a settings or controls page does.
    static void requestSavePreferences();
};

// The normal style of the font resource that the setting names; no font when
// the setting or the resource is missing.
Text::TextStyle menuTextStyle(const std::string& fontSettingKey);

// A text widget of a menu or pause page showing the text in the style;
// clickable makes it a button.
std::shared_ptr<GUI::TextureRowSequenceWidget> makeMenuText(const std::string& name, GUI::GUIPageHost* host,
                                                            const std::string& text, const Text::TextStyle& style,
                                                            bool clickable);

// The smallest box around the boxes the host's widgets of these names are
// drawn in (while they show); false, and the box untouched, when the host
// holds none of them.
bool widgetsBox(const GUI::GUIPageHost& host, const std::vector<std::string>& names, Spatial::AlignedBox2D& box);

// The dark panel that a page's text sits on where the menu's picture (the
// clock tower, its ledges, the lit clock face) would show through: the box
// grown by "mainMenu.panelMargin" pixels, black at the alpha of
// "mainMenu.panelAlpha", under a faint frame.
void drawMenuPanel(const Spatial::AlignedBox2D& box);

// The texture of a sprite resource, loaded now: a picture widget that fits a
// texture to its box needs the texture's size when it is laid out. Empty when
// the sprite is missing.
std::shared_ptr<Texture::TextureObject> menuSpriteTexture(const std::string& spriteName);

}  // namespace TWGame
}  // namespace Project
