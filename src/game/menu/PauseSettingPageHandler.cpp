/*
 * Adapts the shared settings page to the pause menu: leaving saves and returns to the main pause
 * page.
 */
#include "game/menu/PauseSettingPageHandler.h"

#include "game/menu/PauseMenu.h"

namespace Project {
namespace TWGame {

PauseSettingPageHandler::PauseSettingPageHandler(PauseMenu& owner) : SettingPage(owner) {}

PauseSettingPageHandler::~PauseSettingPageHandler() {}

// Names the mix-in's refresh explicitly.
void PauseSettingPageHandler::refresh() { SettingPageHandler::refresh(); }

void PauseSettingPageHandler::goBack() {
    requestSavePreferences();
    getOwner().showPage(PauseMenu::mainPage);
}

}  // namespace TWGame
}  // namespace Project
