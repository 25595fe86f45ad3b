/*
 * The story level select page. build makes three parts: a right-aligned column with one button per
 * custom level source plus Settings and Title Screen, the floor chooser, and a caption. The level
 * buttons are not made there; update compares the chooser's selected floor with shownFloor and, on
 * any difference, rebuildLevelButtons replaces the caption and the whole button row, then lays the
 * page out again. onEnter decides from reselect and the player's progress whether to select a
 * floor again. A click is matched by name to a page, or by its position in levelButtons to a story
 * level.
 */
#include "game/menu/StoryLevelSelectPageManager.h"

#include <algorithm>
#include <string>

#include "foundation/setting/SettingManager.h"
#include "game/menu/FloorSelectWidget.h"
#include "game/menu/MainMenuLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "graphics/text/Font.h"

namespace Project {
namespace TWGame {

namespace {

// Level buttons are named by their index within the floor, so names repeat from floor to floor;
// clicks on them are matched by pointer, not by name.
const char* const levelButtonPrefix = "levelButton";
const char* const customLevelButtonPrefix = "customLevel";

// The setting is looked up at every call, so each layout uses the values current at that time.
double settingDouble(const std::string& key) {
    return Setting::findSetting(key).getDouble();
}

// Every nav button is enabled and right-aligned.
std::shared_ptr<GUI::TextureRowSequenceWidget> makeNavButton(const std::string& name, const std::string& text,
                                                             GUI::GUIPageHost* host, const Text::TextStyle& style) {
    auto button = std::make_shared<GUI::TextureRowSequenceWidget>(name, host);
    button->setEnabled(true);
    button->setHorizontalAlignment(GUI::GUIItem::alignRight);
    button->setText(text, style);
    return button;
}

}  // namespace

// shownFloor -1 lets the first update build buttons, and reselect true lets the first onEnter
// select the floor of the current story level.
StoryLevelSelectPageManager::StoryLevelSelectPageManager(MainMenuLoop& owner)
    : MainMenuPageHandler(owner),
      levelButtonStyle(menuTextStyle("mainMenu.levelButtonFont")),
      captionStyle(menuTextStyle("mainMenu.navButtonFont")),
      shownFloor(-1),
      reselect(true) {}

StoryLevelSelectPageManager::~StoryLevelSelectPageManager() {}

void StoryLevelSelectPageManager::build() {
    GUI::GUIPageHost* host = getHost();
    // Without a host nothing is created; the null checks on floorChooser, floorCaption and
    // levelLayout elsewhere cover this.
    if (!host) return;
    const Text::TextStyle navStyle = menuTextStyle("mainMenu.navButtonFont");
    auto nav = std::make_shared<GUI::BoxLayout>("navButtonLayout", GUI::BoxLayout::vertical);
    nav->setSpacing(0.0);
    // The custom level pages are reached from here, one button for each source.
    for (int source = GlobalLevelManager::sourceCount - 1; source >= 0; --source) {
        // Buttons are added from the highest source number down, and each name carries its source
        // number for onButtonClicked.
        nav->addItem(makeNavButton(customLevelButtonPrefix + std::to_string(source), levelSourceName(source) + " Levels",
                                   host, navStyle),
                     1.0);
    }
    nav->addItem(makeNavButton("settings", "Settings", host, navStyle), 1.0);
    nav->addItem(makeNavButton("titleScreen", "Title Screen", host, navStyle), 1.0);
    host->addItem(nav);
    floorChooser = std::make_shared<FloorSelectWidget>("floorSelect", host);
    host->addItem(floorChooser);
    // Text only: it does not react to the mouse.
    floorCaption = std::make_shared<GUI::TextureRowSequenceWidget>("floorCaption", host);
    floorCaption->setHorizontalAlignment(GUI::GUIItem::alignLeft);
    floorCaption->setVerticalAlignment(GUI::GUIItem::alignBottom);
    host->addItem(floorCaption);
}

std::string StoryLevelSelectPageManager::floorCaptionText(int floor) {
    return "Floor " + std::to_string(floor + 1) + "<br>Click a floor of the tower to change floor.";
}

void StoryLevelSelectPageManager::update(const Timing::Time& elapsed) {
    if (floorChooser && floorChooser->getSelectedFloor() != shownFloor) {
        rebuildLevelButtons(floorChooser->getSelectedFloor());
    }
}

void StoryLevelSelectPageManager::layout() {
    const Spatial::AlignedBox2D& page = getPageBox();
    const double w = page.getWidth();
    const double h = page.getHeight();
    // Both fractions divide by the page size, so an empty page skips this. For an 800 by 600 page:
    // width 1 - 32/800 = 0.96, bottom 4/600, top 4/600 + max(0.1, 0.233) = 0.24.
    if (w > 0.0 && h > 0.0) {
        // 16 pixels in from the sides, 4 above the bottom, at least 140 tall.
        placeItem("navButtonLayout", layoutBox(1.0 - 32.0 / w, 4.0 / h + std::max(0.1, 140.0 / h), 4.0 / h));
    }
    // The floor chooser covers the whole page.
    placeItem("floorSelect", page);
    const double x0 = page.getMinX();
    const double y0 = page.getMinY();
    // Each corner is the page's minimum corner plus a settings fraction of its size, e.g.
    // minXFraction 0.1 of 800 gives 80.
    const Spatial::AlignedBox2D region(
        Math::Vector2(x0 + w * settingDouble("mainMenu.levelSelectRegion.minXFraction"),
                      y0 + h * settingDouble("mainMenu.levelSelectRegion.minYFraction")),
        Math::Vector2(x0 + w * settingDouble("mainMenu.levelSelectRegion.maxXFraction"),
                      y0 + h * settingDouble("mainMenu.levelSelectRegion.maxYFraction")));
    // The caption's two lines stand on the level buttons' region, reaching
    // right as far as the picture leaves room beside the tower.
    const double captionHeight = captionStyle.hasFont() ? captionStyle.getFont()->getPointSize() * 4.0 : 0.0;
    placeItem("floorCaption",
              Spatial::AlignedBox2D(
                  Math::Vector2(region.getMinX(), region.getMaxY()),
                  Math::Vector2(std::max(region.getMaxX(), x0 + w * settingDouble("mainMenu.floorCaption.maxXFraction")),
                                region.getMaxY() + captionHeight)));
    // Before the first rebuild there is no level layout; rebuildLevelButtons calls layout again
    // once it exists.
    if (levelLayout) levelLayout->setBounds(region);
}

void StoryLevelSelectPageManager::onButtonClicked(GUI::ClickableWidget& widget) {
    // The base handler runs first, for every click.
    MainMenuPageHandler::onButtonClicked(widget);
    if (widget.getName() == "titleScreen") {
        getOwner().showPage(MainMenuLoop::titlePage);
        // Leaving to the title screen makes the next onEnter select the current story level's
        // floor again; going to Settings keeps the shown floor.
        reselect = true;
        return;
    }
    if (widget.getName() == "settings") {
        getOwner().showPage(MainMenuLoop::settingsPage);
        return;
    }
    for (int source = 0; source < GlobalLevelManager::sourceCount; ++source) {
        if (widget.getName() == customLevelButtonPrefix + std::to_string(source)) {
            getOwner().showPage(MainMenuLoop::sourcePage(source));
            return;
        }
    }
    GlobalLevelManager* levels = GlobalLevelManager::getInstance();
    // shownFloor below 0 means no level buttons were built yet.
    if (!levels || shownFloor < 0) return;
    for (unsigned i = 0; i < levelButtons.size(); ++i) {
        if (levelButtons.get(i).get() != &widget) continue;
        // The level is the floor's first index plus the button's position, e.g. floor start 12 and
        // the third button give level 14.
        levels->startStoryLevel(levels->getFloorStart(static_cast<unsigned>(shownFloor)) + i);
        return;
    }
}

void StoryLevelSelectPageManager::onEnter() {
    GlobalLevelManager* levels = GlobalLevelManager::getInstance();
    if (!levels || !floorChooser) return;
    const int progressFloor = levels->getFloorOfLevel(static_cast<unsigned>(levels->getProgress()));
    // The shown floor stays unless reselect is set or it lies past the floor of the player's
    // progress.
    if (!reselect && shownFloor <= progressFloor) return;
    floorChooser->selectFloor(levels->getFloorOfLevel(levels->getCurrentStoryLevel()));
    reselect = false;
    // Forces update to rebuild even when the chooser already held that floor.
    shownFloor = -1;
}

void StoryLevelSelectPageManager::rebuildLevelButtons(int floor) {
    // Set before the early return below, so update does not retry this floor every frame when host
    // or levels are missing.
    shownFloor = floor;
    if (floorCaption) floorCaption->replaceText(floorCaptionText(floor), captionStyle);
    GUI::GUIPageHost* host = getHost();
    // The old row is removed from the host before it is dropped, so it is not left on the page.
    if (levelLayout && host) host->removeItem(levelLayout);
    levelLayout.reset();
    levelButtons.clear();
    GlobalLevelManager* levels = GlobalLevelManager::getInstance();
    if (!host || !levels) return;

    auto layoutItem = std::make_shared<GUI::BoxLayout>("levelSelectLayout", GUI::BoxLayout::horizontal);
    layoutItem->setSpacing(8.0);
    const double incline = settingDouble("mainMenu.levelSelect.buttonInclineFactor");
    const unsigned first = levels->getFloorStart(static_cast<unsigned>(floor));
    const unsigned count = levels->getFloorSize(static_cast<unsigned>(floor));
    const double size = levelButtonStyle.hasFont() ? levelButtonStyle.getFont()->getPointSize() : 0.0;
    const unsigned progress = static_cast<unsigned>(levels->getProgress());
    for (unsigned i = 0; i < count; ++i) {
        const unsigned level = first + i;
        // Progress is compared as a level index: progress 14 unlocks every level up to and
        // including 14.
        const bool unlocked = progress >= level;
        auto button = std::make_shared<GUI::TextureRowSequenceWidget>(levelButtonPrefix + std::to_string(i), host);
        button->setEnabled(unlocked);
        button->setVerticalAlignment(GUI::GUIItem::alignBottom);
        button->setAligned(true);
        // Locked buttons are white at a quarter of full alpha.
        if (!unlocked) button->setColor(OpenGL::Color(OpenGL::Color::white, 0.25f));
        const LevelOutline* outline = levels->getStoryLevel(level);
        // A level without an outline gets an empty label.
        button->setText(outline ? outline->name : std::string(), levelButtonStyle);
        // Each later button is raised by an equal step, the last by size x incline.
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        // Example: 5 buttons, point size 20, incline 2: i = 2 gives t 0.5 and a margin of 20, the
        // last gets 40. A single button gets t 0. A negative incline is clamped to no margin.
        button->setMargin(GUI::GUIItem::marginBottom, std::max(0.0, size * t * incline));
        layoutItem->addItem(button, 1.0);
        levelButtons.add(button);
    }
    host->addItem(layoutItem);
    levelLayout = layoutItem;
    // Gives the new row its region at once.
    layout();
}

}  // namespace TWGame
}  // namespace Project
