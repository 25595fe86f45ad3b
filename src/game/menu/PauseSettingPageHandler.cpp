#include "game/menu/PauseSettingPageHandler.h"

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "game/menu/PauseMenu.h"

namespace Project {
namespace TWGame {

PauseSettingPageHandler::PauseSettingPageHandler(PauseMenu& owner)
    : PauseMenuPageHandler(owner), SettingPageHandler() {}

PauseSettingPageHandler::~PauseSettingPageHandler() {}

void PauseSettingPageHandler::build() {
    if (getHost()) SettingPageHandler::build(*getHost());
}

void PauseSettingPageHandler::layout() {
    if (getHost()) SettingPageHandler::layout(*getHost());
}

void PauseSettingPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    PauseMenuPageHandler::onButtonClicked(widget);
    SettingPageHandler::onButtonClicked(widget);
}

void PauseSettingPageHandler::onSliderChanged(GUI::SliderWidget& slider) {
    SettingPageHandler::onSliderChanged(slider);
}

void PauseSettingPageHandler::refresh() { SettingPageHandler::refresh(); }

void PauseSettingPageHandler::goBack() {
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchTrigger(Event::SavePreferencesTrigger);
    getOwner().showPage(PauseMenu::mainPage);
}

Spatial::AlignedBox2D PauseSettingPageHandler::layoutBox(double widthFraction, double topFraction,
                                                         double bottomFraction) const {
    return PauseMenuPageHandler::layoutBox(widthFraction, topFraction, bottomFraction);
}

}  // namespace TWGame
}  // namespace Project
