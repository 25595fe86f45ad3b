/*
 * Builds the pause menu's first page as one vertical column of five buttons and turns their clicks
 * into requests. Resume and restart set flags on the owning PauseMenu; controls and settings
 * switch pages; main menu raises a global trigger.
 */
#include "game/menu/PauseMainPageHandler.h"

#include <memory>
#include <string>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "game/menu/MenuPageHandler.h"
#include "game/menu/PauseMenu.h"
#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureRowSequenceWidget.h"

namespace Project {
namespace TWGame {

PauseMainPageHandler::PauseMainPageHandler(PauseMenu& owner) : PauseMenuPageHandler(owner) {}

PauseMainPageHandler::~PauseMainPageHandler() {}

void PauseMainPageHandler::build() {
    GUI::GUIPageHost* host = getHost();
    if (!host) return;
    const Text::TextStyle style = menuTextStyle("pauseMenu.headerFont");
    auto buttons = std::make_shared<GUI::BoxLayout>("mainLayout", GUI::BoxLayout::vertical);
    buttons->setSpacing(20.0);
    // The first string of each pair is the widget name onButtonClicked matches, the second the
    // text shown.
    const char* const entries[][2] = {{"unpause", "Return to Game"},
                                      {"settings", "Settings"},
                                      {"controls", "Controls"},
                                      {"restartLevel", "Restart Level"},
                                      {"mainMenu", "Main Menu"}};
    for (const auto& entry : entries) {
        buttons->addItem(makeMenuText(entry[0], host, entry[1], style, true), 1.0);
    }
    host->addItem(buttons);
}

// The column spans the full width between 20% and 80% of the window height.
void PauseMainPageHandler::layout() { placeItem("mainLayout", layoutBox(1.0, 0.8, 0.2)); }

void PauseMainPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    PauseMenuPageHandler::onButtonClicked(widget);
    const std::string& name = widget.getName();
    if (name == "unpause") {
        // Only sets the flag; leaving the pause is up to whoever reads isResumeRequested.
        getOwner().setResumeRequested(true);
    } else if (name == "controls") {
        getOwner().showPage(PauseMenu::controlPage);
    } else if (name == "settings") {
        getOwner().showPage(PauseMenu::settingPage);
    } else if (name == "restartLevel") {
        getOwner().setRestartRequested(true);
    } else if (name == "mainMenu") {
        Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
        // Nothing happens when the event handler is absent.
        if (events) events->dispatchTrigger(Event::ReturnToMainMenuTrigger);
    }
}

}  // namespace TWGame
}  // namespace Project
