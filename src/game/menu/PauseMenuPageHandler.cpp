#include "game/menu/PauseMenuPageHandler.h"

#include <memory>
#include <string>

#include "foundation/input/ScreenSize.h"
#include "game/play/GameDisplay.h"
#include "game/play/GlobalGUIAudio.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/opengl/Viewport.h"

namespace Project {
namespace TWGame {

PauseMenuPageHandler::PauseMenuPageHandler(PauseMenu& owner) : owner(owner) {}

PauseMenuPageHandler::~PauseMenuPageHandler() {}

void PauseMenuPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    GlobalGUIAudio* audio = GlobalGUIAudio::getInstance();
    if (audio) audio->playSound(GlobalGUIAudio::buttonClickSound);
}

void PauseMenuPageHandler::refresh() {}

int PauseMenuPageHandler::windowWidth() {
    const GameDisplay* display = GameDisplay::getInstance();
    return display && display->getViewport() ? display->getViewport()->getWidth() : Input::screenWidth();
}

int PauseMenuPageHandler::windowHeight() {
    const GameDisplay* display = GameDisplay::getInstance();
    return display && display->getViewport() ? display->getViewport()->getHeight() : Input::screenHeight();
}

Spatial::AlignedBox2D PauseMenuPageHandler::layoutBox(double widthFraction, double topFraction,
                                                      double bottomFraction) const {
    const double w = windowWidth();
    const double h = windowHeight();
    return Spatial::AlignedBox2D(Math::Vector2(w * (0.5 - 0.5 * widthFraction), h * bottomFraction),
                                 Math::Vector2(w * (0.5 + 0.5 * widthFraction), h * topFraction));
}

bool PauseMenuPageHandler::placeItem(const std::string& name, const Spatial::AlignedBox2D& box) const {
    GUI::GUIPageHost* host = getHost();
    return host && host->placeItem(name, box);
}

}  // namespace TWGame
}  // namespace Project
