#pragma once

#include <string>
#include <vector>

#include "foundation/timing/Time.h"
#include "game/menu/MainMenuPageHandler.h"

namespace Project {
namespace TWGame {

// Page 5: the credits in three sections and a way back to the title. A
// minute on the page starts a piece of music. The credits sit on a dark
// panel: the page lies over the clock tower.
class CreditsPageHandler : public MainMenuPageHandler {
public:
    // Time on the page before the music starts.
    static const int musicDelayMilliseconds = 60000;

    explicit CreditsPageHandler(MainMenuLoop& owner);
    ~CreditsPageHandler() override;

    void build() override;
    void layout() override;
    // The panel behind the credits' text.
    void renderBehindWidgets() override;
    // Counts the music's delay down; at its end the music is asked for.
    void update(const Timing::Time& elapsed) override;
    void onButtonClicked(GUI::ClickableWidget& widget) override;
    // Every entry starts the music's delay again.
    void onEnter() override;

    const Timing::Time& getMusicTimer() const { return musicTimer; }

private:
    Timing::Time musicTimer;
    // The names of the credits' text widgets (each named by its text).
    std::vector<std::string> creditTexts;
};

}  // namespace TWGame
}  // namespace Project
