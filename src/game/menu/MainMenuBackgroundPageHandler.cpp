/*
 * Builds the one widget that shows the "menu/background" sprite fitted to the window, and
 * stretches its bounds over the whole screen on each layout. Those bounds are the region
 * MainMenuLoop hands every page as its page box.
 */
#include "game/menu/MainMenuBackgroundPageHandler.h"

#include "foundation/input/ScreenSize.h"
#include "game/menu/MenuPageHandler.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureObjectWidget.h"
#include "graphics/texture/TextureObject.h"

namespace Project {
namespace TWGame {

MainMenuBackgroundPageHandler::MainMenuBackgroundPageHandler() {}

MainMenuBackgroundPageHandler::~MainMenuBackgroundPageHandler() {}

void MainMenuBackgroundPageHandler::build() {
    background = std::make_shared<GUI::TextureObjectWidget>("background", getHost());
    std::shared_ptr<Texture::TextureObject> texture = menuSpriteTexture("menu/background");
    // Without the sprite's texture, the widget is still created, added and laid out, so the page
    // region still exists.
    if (texture) background->setTextureObject(texture);
    background->setScaleMode(GUI::TextureObjectWidget::scaleFit);
    if (getHost()) getHost()->addItem(background);
}

void MainMenuBackgroundPageHandler::layout() {
    if (!background) return;
    // Always the full window from the origin; the scale-fit mode handles the picture's proportions
    // inside it.
    background->setBounds(Spatial::AlignedBox2D(
        Math::Vector2(), Math::Vector2(Input::screenWidth(), Input::screenHeight())));
}

Spatial::AlignedBox2D MainMenuBackgroundPageHandler::getRegion() const {
    // Before build there is no widget, so the region is an empty box.
    if (!background) return Spatial::AlignedBox2D(Math::Vector2(), Math::Vector2());
    return background->getBounds();
}

}  // namespace TWGame
}  // namespace Project
