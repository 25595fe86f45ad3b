#pragma once

#include "game/menu/PauseMenuPageHandler.h"
#include "game/menu/SettingPage.h"

namespace Project {
namespace TWGame {

// The pause menu's settings page. Leaving saves the preferences and returns
// to the main pause page.
class PauseSettingPageHandler : public SettingPage<PauseMenuPageHandler> {
public:
    explicit PauseSettingPageHandler(PauseMenu& owner);
    ~PauseSettingPageHandler() override;

    // Every time the pause menu shows it, the values as they are now.
    void refresh() override;
    // Raises the save trigger, then shows the main pause page.
    void goBack() override;
};

}  // namespace TWGame
}  // namespace Project
