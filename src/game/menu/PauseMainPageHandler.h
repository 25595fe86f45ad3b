#pragma once

#include "game/menu/PauseMenuPageHandler.h"

namespace Project {
namespace TWGame {

// The pause menu's first page: back to the game, the settings, the
// controls, restarting the level and leaving for the main menu.
class PauseMainPageHandler : public PauseMenuPageHandler {
public:
    explicit PauseMainPageHandler(PauseMenu& owner);
    ~PauseMainPageHandler() override;

    void build() override;
    void layout() override;
    void onButtonClicked(GUI::ClickableWidget& widget) override;
};

}  // namespace TWGame
}  // namespace Project
