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

const char* const gameVersionText = "1.7";
const char* const titleCreditText = "Made by the Clockwork Floors team";

namespace {

const char* const creditLineName = "creditLine";
const double cornerMargin = 4.0;  // pixels in from the page's lower corners

// The background picture (tools/menu/makeMenuImages.py) is fitted into the
// page, keeping its shape; its clock tower stands right of the middle, from
// 0.63 to 0.87 of its width, and rises to 0.66 of its height. The title goes
// into the sky above the tower and the buttons left of it, so that at every
// window shape neither covers the tower.
const double titleMinX = 0.05, titleMaxX = 0.95, titleMinY = 0.70, titleMaxY = 0.96;
const double buttonsMinX = 0.02, buttonsMaxX = 0.60, buttonsMinY = 0.10, buttonsHeight = 0.20;
// The buttons are at least this many pixels tall, however small the window.
const double minimumButtonsHeight = 128.0;

// The part of page the background picture covers: the largest box of the
// picture's shape centred in it (the whole page without a picture).
Spatial::AlignedBox2D pictureBox(const Spatial::AlignedBox2D& page) {
    std::shared_ptr<Texture::TextureObject> picture = menuSpriteTexture("menu/background");
    const double w = page.getWidth();
    const double h = page.getHeight();
    if (!picture || picture->getWidth() <= 0.0 || picture->getHeight() <= 0.0 || w <= 0.0 || h <= 0.0) return page;
    const double scale = std::min(w / picture->getWidth(), h / picture->getHeight());
    const Math::Vector2 half(0.5 * scale * picture->getWidth(), 0.5 * scale * picture->getHeight());
    return Spatial::AlignedBox2D(page.getCenter() - half, page.getCenter() + half);
}

// The box between the fractions of the picture's width and height.
Spatial::AlignedBox2D pictureFractions(const Spatial::AlignedBox2D& picture, double minX, double minY, double maxX,
                                       double maxY) {
    const Math::Vector2 origin(picture.getMinX(), picture.getMinY());
    const double w = picture.getWidth();
    const double h = picture.getHeight();
    return Spatial::AlignedBox2D(origin + Math::Vector2(w * minX, h * minY), origin + Math::Vector2(w * maxX, h * maxY));
}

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
    const Spatial::AlignedBox2D picture = pictureBox(getPageBox());
    const double height = picture.getHeight();
    const double buttons = std::max(buttonsHeight, height > 0.0 ? minimumButtonsHeight / height : 0.0);
    placeItem("logo", pictureFractions(picture, titleMinX, titleMinY, titleMaxX, titleMaxY));
    placeItem("buttonLayout",
              pictureFractions(picture, buttonsMinX, buttonsMinY, buttonsMaxX, buttonsMinY + buttons));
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
