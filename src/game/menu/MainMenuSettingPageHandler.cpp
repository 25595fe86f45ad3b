#include "game/menu/MainMenuSettingPageHandler.h"

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "game/menu/MainMenuLoop.h"

namespace Project {
namespace TWGame {

MainMenuSettingPageHandler::MainMenuSettingPageHandler(MainMenuLoop& owner)
    : MainMenuPageHandler(owner), SettingPageHandler() {}

MainMenuSettingPageHandler::~MainMenuSettingPageHandler() {}

void MainMenuSettingPageHandler::build() {
    if (getHost()) SettingPageHandler::build(*getHost());
}

void MainMenuSettingPageHandler::layout() {
    if (getHost()) SettingPageHandler::layout(*getHost());
}

void MainMenuSettingPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    MainMenuPageHandler::onButtonClicked(widget);
    SettingPageHandler::onButtonClicked(widget);
}

void MainMenuSettingPageHandler::onSliderChanged(GUI::SliderWidget& slider) {
    SettingPageHandler::onSliderChanged(slider);
}

void MainMenuSettingPageHandler::onEnter() { refresh(); }

void MainMenuSettingPageHandler::goBack() {
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchTrigger(Event::SavePreferencesTrigger);
    getOwner().showPage(getOwner().getLastLevelSelectPage());
}

Spatial::AlignedBox2D MainMenuSettingPageHandler::layoutBox(double widthFraction, double topFraction,
                                                            double bottomFraction) const {
    return MainMenuPageHandler::layoutBox(widthFraction, topFraction, bottomFraction);
}

}  // namespace TWGame
}  // namespace Project
