#pragma once

#include "game/menu/MainMenuPageHandler.h"
#include "game/menu/SettingPageHandler.h"

namespace Project {
namespace TWGame {

// Page 7: the settings, reached from the level select pages. Leaving saves
// the preferences and returns to the level select page it came from.
class MainMenuSettingPageHandler : public MainMenuPageHandler, public SettingPageHandler {
public:
    explicit MainMenuSettingPageHandler(MainMenuLoop& owner);
    ~MainMenuSettingPageHandler() override;

    void build() override;
    void layout() override;
    void onButtonClicked(GUI::ClickableWidget& widget) override;
    void onSliderChanged(GUI::SliderWidget& slider) override;
    // Every entry shows the values as they are now.
    void onEnter() override;

    // Raises the save trigger, then shows the last level select page.
    void goBack() override;
    // Inside the page box.
    Spatial::AlignedBox2D layoutBox(double widthFraction, double topFraction,
                                    double bottomFraction) const override;
};

}  // namespace TWGame
}  // namespace Project
