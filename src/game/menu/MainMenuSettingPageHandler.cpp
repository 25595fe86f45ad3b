/*
 * Fits the shared setting page to the main menu. It refreshes the shown values on entry, draws a
 * panel behind the content widgets, and on leaving requests a preferences save before returning to
 * the level select page shown last.
 */
#include "game/menu/MainMenuSettingPageHandler.h"

#include "game/menu/MainMenuLoop.h"

namespace Project {
namespace TWGame {

MainMenuSettingPageHandler::MainMenuSettingPageHandler(MainMenuLoop& owner) : SettingPage(owner) {}

MainMenuSettingPageHandler::~MainMenuSettingPageHandler() {}

void MainMenuSettingPageHandler::onEnter() { refresh(); }

void MainMenuSettingPageHandler::renderBehindWidgets() {
    Spatial::AlignedBox2D content{Math::Vector2(), Math::Vector2()};
    // With no host, or when widgetsBox finds no box for the content widgets, no panel is drawn.
    if (getHost() && widgetsBox(*getHost(), contentWidgetNames(), content)) drawMenuPanel(content);
}

void MainMenuSettingPageHandler::goBack() {
    // The save is requested before the page switch, whichever level select page comes next.
    requestSavePreferences();
    getOwner().showPage(getOwner().getLastLevelSelectPage());
}

}  // namespace TWGame
}  // namespace Project
