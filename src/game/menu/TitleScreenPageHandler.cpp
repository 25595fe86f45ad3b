#include "game/menu/TitleScreenPageHandler.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MainMenuLoop.h"
#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureObjectWidget.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "graphics/texture/TextureObject.h"

namespace Project {
namespace TWGame {

const char* const gameVersionText = "0.1";
const char* const titleCreditText = "Made by the Clockwork Floors team";

namespace {

const char* const creditLineName = "creditLine";
const double cornerMargin = 4.0;  // pixels in from the page's lower corners

}  // namespace

TitleScreenPageHandler::TitleScreenPageHandler(MainMenuLoop& owner) : MainMenuPageHandler(owner) {}

TitleScreenPageHandler::~TitleScreenPageHandler() {}

void TitleScreenPageHandler::build() {
    GUI::GUIPageHost* host = getHost();
    if (!host) return;
    auto logo = std::make_shared<GUI::TextureObjectWidget>("logo", host);
    std::shared_ptr<Texture::TextureObject> texture = menuSpriteTexture("menu/logo");
    if (texture) logo->setTextureObject(texture);
    logo->setScaleMode(GUI::TextureObjectWidget::scaleFit);
    host->addItem(logo);

    const Text::TextStyle buttonStyle = menuTextStyle("pauseMenu.buttonFont");
    auto buttons = std::make_shared<GUI::BoxLayout>("buttonLayout", GUI::BoxLayout::vertical);
    buttons->setSpacing(4.0);
    buttons->addItem(makeMenuText("startGame", host, "Start Game", buttonStyle, true), 1.0);
    buttons->addItem(makeMenuText("credits", host, "Credits", buttonStyle, true), 1.0);
    buttons->addItem(makeMenuText("quit", host, "Quit", buttonStyle, true), 1.0);

    const Text::TextStyle smallStyle = menuTextStyle("mainMenu.smallText");
    auto version = makeMenuText("version", host, std::string("Version ") + gameVersionText, smallStyle, false);
    version->setHorizontalAlignment(GUI::GUIItem::alignLeft);
    version->setVerticalAlignment(GUI::GUIItem::alignBottom);
    version->setMargins(cornerMargin);
    host->addItem(version);
    auto credit = makeMenuText(creditLineName, host, titleCreditText, smallStyle, false);
    credit->setHorizontalAlignment(GUI::GUIItem::alignRight);
    credit->setVerticalAlignment(GUI::GUIItem::alignBottom);
    credit->setMargins(cornerMargin);
    host->addItem(credit);
    host->addItem(buttons);
}

void TitleScreenPageHandler::layout() {
    const double height = getPageBox().getHeight();
    // At least 128 pixels tall, however small the window.
    const double minimum = height > 0.0 ? 128.0 / height : 0.0;
    placeItem("logo", layoutBox(0.75, 0.5 + std::max(0.25, minimum), 0.5));
    placeItem("buttonLayout", layoutBox(1.0, 0.1 + std::max(0.2, minimum), 0.1));
    placeItem(creditLineName, layoutBox(1.0, 1.0, 0.0));
    placeItem("version", layoutBox(1.0, 1.0, 0.0));
}

void TitleScreenPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    MainMenuPageHandler::onButtonClicked(widget);
    const std::string& name = widget.getName();
    if (name == "startGame") {
        getOwner().showPage(MainMenuLoop::fileSelectPage);
    } else if (name == "credits") {
        getOwner().showPage(MainMenuLoop::creditsPage);
    } else if (name == "quit") {
        Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
        if (events) events->dispatchTrigger(Event::QuitTrigger);
    }
}

void TitleScreenPageHandler::onEnter() {
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchTrigger(Event::SavePreferencesTrigger);
    Setting::SettingManager* settings = Setting::SettingManager::getInstance();
    if (!settings) return;
    settings->set("save.preferencePath", Setting::SettingValue(std::string()));
    settings->set("save.inputMappingPath", Setting::SettingValue(std::string()));
}

}  // namespace TWGame
}  // namespace Project
