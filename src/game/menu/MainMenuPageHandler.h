#pragma once

#include <memory>
#include <string>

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

class MainMenuLoop;

// Base of the main menu's pages: the page box every page lays itself out in,
// the loop that owns the page (through which it asks for another page), the
// click that every button of every page makes, and the menu's own hooks.
// GUI coordinates are window pixels, origin at the lower left.
class MainMenuPageHandler : public GUI::GUIPageHandler {
public:
    explicit MainMenuPageHandler(MainMenuLoop& owner);
    ~MainMenuPageHandler() override;

    // Plays the interface click; pages that override this call it first.
    void onButtonClicked(GUI::ClickableWidget& widget) override;

    // Each time the page becomes the current page.
    virtual void onEnter();
    // Each time the menus are entered, before the current page's onEnter:
    // what depends on the save file or the progress is stale now.
    virtual void invalidate();
    virtual void setUserFileDirectory(const std::string& path);

    void setPageBox(const Spatial::AlignedBox2D& box) { pageBox = box; }
    const Spatial::AlignedBox2D& getPageBox() const { return pageBox; }

    // A box centred across the page, widthFraction of its width, between
    // bottomFraction and topFraction of its height from its lower edge.
    Spatial::AlignedBox2D layoutBox(double widthFraction, double topFraction, double bottomFraction) const;

protected:
    MainMenuLoop& getOwner() const { return owner; }
    // Places the host's item of that name; false when the host holds none.
    bool placeItem(const std::string& name, const Spatial::AlignedBox2D& box) const;

private:
    Spatial::AlignedBox2D pageBox;
    MainMenuLoop& owner;  // owns its pages and outlives them
};

// The normal style of the font resource that the setting names; no font when
// the setting or the resource is missing.
Text::TextStyle menuTextStyle(const std::string& fontSettingKey);

// A text widget of a menu or pause page showing the text in the style;
// clickable makes it a button.
std::shared_ptr<GUI::TextureRowSequenceWidget> makeMenuText(const std::string& name, GUI::GUIPageHost* host,
                                                            const std::string& text, const Text::TextStyle& style,
                                                            bool clickable);

// The texture of a sprite resource, loaded now: a picture widget that fits a
// texture to its box needs the texture's size when it is laid out. Empty when
// the sprite is missing.
std::shared_ptr<Texture::TextureObject> menuSpriteTexture(const std::string& spriteName);

}  // namespace TWGame
}  // namespace Project
