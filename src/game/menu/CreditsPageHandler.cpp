/*
 * Builds the credits page: three sections, each a vertical box with a title over names taken from
 * settings, the last two side by side in a horizontal row, and a back button. layout keeps at
 * least 128 pixels of the page's height for that button. The names of the sections' text widgets,
 * gathered in creditTexts, let renderBehindWidgets draw a panel behind just the text. onEnter arms
 * a one-minute countdown that update runs down by each step's elapsed time, asking once for a
 * music track when it runs out.
 */
#include "game/menu/CreditsPageHandler.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/audio/Sound.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MainMenuLoop.h"
#include "game/play/GlobalBGMManager.h"
#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureRowSequenceWidget.h"

namespace Project {
namespace TWGame {

namespace {

// A section: its title over the credited names, both centred, named by their
// texts (added to texts); the names come from the data's settings.
std::shared_ptr<GUI::BoxLayout> makeCreditBlock(const std::string& name, GUI::GUIPageHost* host,
                                                const std::string& title, const std::string& namesKey,
                                                const std::string& titleFontKey, const std::string& textFontKey,
                                                std::vector<std::string>& texts) {
    auto block = std::make_shared<GUI::BoxLayout>(name, GUI::BoxLayout::vertical);
    const std::string names = Setting::findSetting(namesKey).getString();
    // Each widget is named by its own text, so recording both texts here is what lets
    // renderBehindWidgets find them again.
    texts.push_back(title);
    texts.push_back(names);
    auto titleWidget = makeMenuText(title, host, title, menuTextStyle(titleFontKey), false);
    auto namesWidget = makeMenuText(names, host, names, menuTextStyle(textFontKey), false);
    // The title leans down and the names lean up, so within the block's two equal halves they meet
    // at its middle.
    titleWidget->setHorizontalAlignment(GUI::GUIItem::alignHorizontalCenter);
    titleWidget->setVerticalAlignment(GUI::GUIItem::alignBottom);
    namesWidget->setHorizontalAlignment(GUI::GUIItem::alignHorizontalCenter);
    namesWidget->setVerticalAlignment(GUI::GUIItem::alignTop);
    for (const std::shared_ptr<GUI::TextureRowSequenceWidget>& widget : {titleWidget, namesWidget}) {
        widget->setAligned(true);
        block->addItem(widget, 1.0);
    }
    return block;
}

}  // namespace

CreditsPageHandler::CreditsPageHandler(MainMenuLoop& owner) : MainMenuPageHandler(owner), musicTimer() {}

CreditsPageHandler::~CreditsPageHandler() {}

void CreditsPageHandler::build() {
    GUI::GUIPageHost* host = getHost();
    // Without a host nothing is built, and the later layout and rendering find none of these
    // items.
    if (!host) return;
    host->addItem(makeCreditBlock("mainCredits", host, "Created By", "mainMenu.credits.createdBy",
                                  "mainMenu.mainCreditTitleFont", "mainMenu.mainCreditFont", creditTexts));
    auto side = std::make_shared<GUI::BoxLayout>("sideCredits", GUI::BoxLayout::horizontal);
    side->addItem(makeCreditBlock("musicCredits", host, "Music By", "mainMenu.credits.musicBy",
                                  "mainMenu.sideCreditTitleFont", "mainMenu.sideCreditFont", creditTexts),
                  1.0);
    side->addItem(makeCreditBlock("specialThanks", host, "Special Thanks", "mainMenu.credits.specialThanks",
                                  "mainMenu.sideCreditTitleFont", "mainMenu.sideCreditFont", creditTexts),
                  1.0);
    host->addItem(side);
    // Only this item is made with true, and it is the one onButtonClicked matches by the name
    // "back".
    host->addItem(makeMenuText("back", host, "Back", menuTextStyle("pauseMenu.buttonFont"), true));
}

void CreditsPageHandler::layout() {
    const double height = getPageBox().getHeight();
    double backTop = 0.25;
    // Example: a 400-pixel page gives 128 / 400 = 0.32, which is above 0.2, so backTop is 0.42; a
    // 1000-pixel page gives 0.128, so 0.2 is kept and backTop is 0.3.
    if (getHost() && getHost()->getItem("back") && height > 0.0) {
        // At least 128 pixels for the button, however small the window.
        backTop = std::max(0.2, 128.0 / height) + 0.1;
        placeItem("back", layoutBox(1.0, backTop, 0.1));
    }
    // When there is no back item or the height is 0, sideCredits falls back to the default backTop
    // of 0.25.
    placeItem("mainCredits", layoutBox(1.0, 0.85, 0.5));
    placeItem("sideCredits", layoutBox(0.8, 0.5, backTop));
}

void CreditsPageHandler::renderBehindWidgets() {
    Spatial::AlignedBox2D text{Math::Vector2(), Math::Vector2()};
    // The panel is drawn only when widgetsBox reports a box for the named credit widgets.
    if (getHost() && widgetsBox(*getHost(), creditTexts, text)) drawMenuPanel(text);
}

void CreditsPageHandler::update(const Timing::Time& elapsed) {
    // Zero or less means no countdown is running: before the first entry, since the timer starts
    // at 0 ms, or after the music was asked for.
    if (musicTimer.getMilliseconds() <= 0) return;
    musicTimer -= elapsed;
    // From 60000 ms in 16-ms steps the countdown reaches zero on the 3750th step, and only that
    // call goes on to ask for the music.
    if (musicTimer.getMilliseconds() > 0) return;
    GlobalBGMManager* music = GlobalBGMManager::getInstance();
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    // If either service is missing, the timer still stays at or below zero, so nothing is asked
    // for until the next onEnter.
    if (!music || !resources) return;
    // dynamic_pointer_cast gives an empty pointer when the loaded resource is not a Sound.
    music->setRequestedTrack(
        std::dynamic_pointer_cast<const Audio::Sound>(resources->getResource(Resource::soundType, "music/elevator")));
}

void CreditsPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    // The base class handles the click first; only the back button then leaves for the title page.
    MainMenuPageHandler::onButtonClicked(widget);
    if (widget.getName() == "back") getOwner().showPage(MainMenuLoop::titlePage);
}

// Every entry restarts the full delay, also after the music was already asked for on an earlier
// visit.
void CreditsPageHandler::onEnter() { musicTimer = Timing::Time(static_cast<std::int32_t>(musicDelayMilliseconds)); }

}  // namespace TWGame
}  // namespace Project
