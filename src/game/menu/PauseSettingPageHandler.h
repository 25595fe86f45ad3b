#pragma once

#include "game/menu/PauseMenuPageHandler.h"
#include "game/menu/SettingPageHandler.h"

namespace Project {
namespace TWGame {

// The pause menu's settings page. Leaving saves the preferences and returns
// to the main pause page.
class PauseSettingPageHandler : public PauseMenuPageHandler, public SettingPageHandler {
public:
    explicit PauseSettingPageHandler(PauseMenu& owner);
    ~PauseSettingPageHandler() override;

    void build() override;
    void layout() override;
    void onButtonClicked(GUI::ClickableWidget& widget) override;
    void onSliderChanged(GUI::SliderWidget& slider) override;
    // Every time the pause menu shows it, the values as they are now.
    void refresh() override;

    // Raises the save trigger, then shows the main pause page.
    void goBack() override;
    // Inside the window.
    Spatial::AlignedBox2D layoutBox(double widthFraction, double topFraction,
                                    double bottomFraction) const override;
};

}  // namespace TWGame
}  // namespace Project
