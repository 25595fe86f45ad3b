#pragma once

#include "game/menu/MainMenuPageHandler.h"

namespace Project {
namespace TWGame {

// Page 0: the logo, Start Game / Credits / Quit, the version and a credit
// line. Entering it closes the chosen save file (saved, then its paths
// cleared), so the player picks a file again on the way in.
class TitleScreenPageHandler : public MainMenuPageHandler {
public:
    explicit TitleScreenPageHandler(MainMenuLoop& owner);
    ~TitleScreenPageHandler() override;

    void build() override;
    void layout() override;
    void onButtonClicked(GUI::ClickableWidget& widget) override;
    void onEnter() override;
};

// The texts the page shows below the buttons.
extern const char* const gameVersionText;
extern const char* const titleCreditText;

}  // namespace TWGame
}  // namespace Project
