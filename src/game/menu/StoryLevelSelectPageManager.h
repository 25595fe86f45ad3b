#pragma once

#include <memory>
#include <string>

#include "foundation/container/Vector.h"
#include "game/menu/MainMenuPageHandler.h"
#include "graphics/text/TextStyle.h"

namespace Project {
namespace GUI {
class BoxLayout;
class TextureRowSequenceWidget;
}

namespace TWGame {

class FloorSelectWidget;

// Page 2: the building's floors; choosing an unlocked floor shows one button
// per level of it, rising along an incline from left to right. Levels past
// the progress are faded and do not react. A line over the buttons names the
// shown floor and says that the tower's floors choose another: clicking the
// picture is the page's only way between floors, and nothing else on it
// tells.
class StoryLevelSelectPageManager : public MainMenuPageHandler {
public:
    explicit StoryLevelSelectPageManager(MainMenuLoop& owner);
    ~StoryLevelSelectPageManager() override;

    void build() override;
    // Rebuilds the level buttons when another floor was chosen.
    void update(const Timing::Time& elapsed) override;
    void layout() override;
    void onButtonClicked(GUI::ClickableWidget& widget) override;
    void onEnter() override;
    // Coming back from a level shows the floor of the current story level.
    void invalidate() override { reselect = true; }

    int getShownFloor() const { return shownFloor; }
    const std::shared_ptr<FloorSelectWidget>& getFloorChooser() const { return floorChooser; }
    const Container::Vector<std::shared_ptr<GUI::TextureRowSequenceWidget>>& getLevelButtons() const {
        return levelButtons;
    }
    const std::shared_ptr<GUI::TextureRowSequenceWidget>& getFloorCaption() const { return floorCaption; }
    // The caption's text for a floor (counted from 0).
    static std::string floorCaptionText(int floor);

private:
    void rebuildLevelButtons(int floor);

    std::shared_ptr<FloorSelectWidget> floorChooser;
    std::shared_ptr<GUI::BoxLayout> levelLayout;
    Container::Vector<std::shared_ptr<GUI::TextureRowSequenceWidget>> levelButtons;
    std::shared_ptr<GUI::TextureRowSequenceWidget> floorCaption;
    Text::TextStyle levelButtonStyle;
    Text::TextStyle captionStyle;
    int shownFloor;  // -1: none built
    bool reselect;
};

}  // namespace TWGame
}  // namespace Project
