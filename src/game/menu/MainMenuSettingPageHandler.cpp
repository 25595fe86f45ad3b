#include "game/menu/MainMenuSettingPageHandler.h"

#include "game/menu/MainMenuLoop.h"

namespace Project {
namespace TWGame {

MainMenuSettingPageHandler::MainMenuSettingPageHandler(MainMenuLoop& owner) : SettingPage(owner) {}

MainMenuSettingPageHandler::~MainMenuSettingPageHandler() {}

void MainMenuSettingPageHandler::onEnter() { refresh(); }

void MainMenuSettingPageHandler::goBack() {
    requestSavePreferences();
    getOwner().showPage(getOwner().getLastLevelSelectPage());
}

}  // namespace TWGame
}  // namespace Project
