#pragma once

#include <memory>
#include <string>

#include "game/menu/MainMenuPageHandler.h"

namespace Project {
namespace GUI {
class TextureRowSequenceWidget;
class VerticalSliderWidget;
}  // namespace GUI

namespace TWGame {

class CustomLevelListWidget;

// Pages 3 and 4: the custom levels of one level source (the user's levels,
// or the extra levels), listed, selected and started. A level that cannot be
// started shows why in place of "Start Level": "Incompatible Version" for a
// map profile this version cannot load, "Not a Level", "Too Large" or
// "Cannot Be Read" for the other refusals (LevelOutline::Refusal). The
// folder is scanned on the first visit and on "Refresh".
class CustomLevelSelectPageHandler : public MainMenuPageHandler {
public:
    CustomLevelSelectPageHandler(int source, MainMenuLoop& owner);
    ~CustomLevelSelectPageHandler() override;

    void build() override;
    void layout() override;
    // The start button follows the selection; the wheel scrolls the list.
    void update(const Timing::Time& elapsed) override;
    void onButtonClicked(GUI::ClickableWidget& widget) override;
    // The slider scrolls the list.
    void onSliderChanged(GUI::SliderWidget& slider) override;
    // Scans the folder on the first entry only.
    void onEnter() override;

    // Scans the source's folder again and refills the list.
    void rescan();
    int getSource() const { return source; }
    const std::shared_ptr<CustomLevelListWidget>& getLevelList() const { return levelList; }

private:
    std::shared_ptr<CustomLevelListWidget> levelList;
    std::shared_ptr<GUI::TextureRowSequenceWidget> startButton;
    std::shared_ptr<GUI::TextureRowSequenceWidget> incompatibleLabel;
    // The text the label holds now.
    std::string refusalShown;
    std::shared_ptr<GUI::VerticalSliderWidget> scrollSlider;
    int source;
    std::shared_ptr<GUI::TextureRowSequenceWidget> sourceButtons[2];
    bool built;
    bool scanned;
};

}  // namespace TWGame
}  // namespace Project
