#pragma once

#include "game/menu/MainMenuPageHandler.h"
#include "game/menu/SettingPage.h"

namespace Project {
namespace TWGame {

// Page 7: the settings, reached from the level select pages. Leaving saves
// the preferences and returns to the level select page it came from.
class MainMenuSettingPageHandler : public SettingPage<MainMenuPageHandler> {
public:
    explicit MainMenuSettingPageHandler(MainMenuLoop& owner);
    ~MainMenuSettingPageHandler() override;

    // Every entry shows the values as they are now.
    void onEnter() override;
    // The options and the sliders sit on a dark panel: the page lies over
    // the clock tower (the pause menu's dims the whole game instead).
    void renderBehindWidgets() override;
    // Raises the save trigger, then shows the last level select page.
    void goBack() override;
};

}  // namespace TWGame
}  // namespace Project
