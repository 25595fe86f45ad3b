#pragma once

#include <string>

#include "game/menu/MenuPageHandler.h"
#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace TWGame {

class MainMenuLoop;

// Base of the main menu's pages: the page box every page lays itself out in,
// the loop that owns the page (through which it asks for another page), and
// the menu's own hooks. The click and the layout boxes are the menu pages'
// common ones.
class MainMenuPageHandler : public MenuPageHandler {
public:
    explicit MainMenuPageHandler(MainMenuLoop& owner);
    ~MainMenuPageHandler() override;

    // Each time the page becomes the current page.
    virtual void onEnter();
    // Each time the menus are entered, before the current page's onEnter:
    // what depends on the save file or the progress is stale now.
    virtual void invalidate();
    virtual void setUserFileDirectory(const std::string& path);

    void setPageBox(const Spatial::AlignedBox2D& box) { pageBox = box; }
    const Spatial::AlignedBox2D& getPageBox() const { return pageBox; }

protected:
    MainMenuLoop& getOwner() const { return owner; }
    // The page box: layoutBox cuts its boxes out of it.
    Spatial::AlignedBox2D layoutArea() const override;

private:
    Spatial::AlignedBox2D pageBox;
    MainMenuLoop& owner;  // owns its pages and outlives them
};

}  // namespace TWGame
}  // namespace Project
