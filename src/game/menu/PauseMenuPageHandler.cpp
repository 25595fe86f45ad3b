/*
 * Default pause-page behaviour: no refresh, no key taken, and a layout area covering the window,
 * sized from the game display's viewport or else the screen size.
 */
#include "game/menu/PauseMenuPageHandler.h"

#include "foundation/input/ScreenSize.h"
#include "game/play/GameDisplay.h"
#include "graphics/opengl/Viewport.h"

namespace Project {
namespace TWGame {

PauseMenuPageHandler::PauseMenuPageHandler(PauseMenu& owner) : owner(owner) {}

PauseMenuPageHandler::~PauseMenuPageHandler() {}

void PauseMenuPageHandler::refresh() {}

bool PauseMenuPageHandler::onKeyDown(int) { return false; }

int PauseMenuPageHandler::windowWidth() {
    const GameDisplay* display = GameDisplay::getInstance();
    // Falls back to the input screen size when the display or its viewport is missing.
    return display && display->getViewport() ? display->getViewport()->getWidth() : Input::screenWidth();
}

int PauseMenuPageHandler::windowHeight() {
    const GameDisplay* display = GameDisplay::getInstance();
    return display && display->getViewport() ? display->getViewport()->getHeight() : Input::screenHeight();
}

Spatial::AlignedBox2D PauseMenuPageHandler::layoutArea() const {
    return Spatial::AlignedBox2D(Math::Vector2(0, 0), Math::Vector2(windowWidth(), windowHeight()));
}

}  // namespace TWGame
}  // namespace Project
