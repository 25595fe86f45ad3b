/*
 * Runs the page that lists one level source's custom levels and starts one of them. build creates
 * the widgets once and sets built; update does nothing until then. Each update syncs the start
 * button and refusal label with the list's selection and turns wheel movement into list scrolling.
 * Scrolling passes both ways: slider changes go to the list's scroll fraction, and wheel steps on
 * the list are copied back onto the slider. The source folder is scanned through
 * GlobalLevelManager on the first entry and on each "Refresh", and every scan is followed by a
 * list refresh.
 */
#include "game/menu/CustomLevelSelectPageHandler.h"

#include <algorithm>
#include <string>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/math/Color.h"
#include "game/menu/CustomLevelListWidget.h"
#include "game/menu/MainMenuLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "graphics/gui/BoxLayout.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "graphics/gui/VerticalSliderWidget.h"

namespace Project {
namespace TWGame {

namespace {

// The buttons to other sources are named by this prefix plus the source index, for example
// "customLevel1".
const char* const sourceButtonPrefix = "customLevel";

std::shared_ptr<GUI::TextureRowSequenceWidget> makeButton(const std::string& name, GUI::GUIPageHost* host,
                                                          const std::string& text, const Text::TextStyle& style,
                                                          int horizontalAlignment) {
    // The true argument makes the text clickable; the label and start button below are created
    // with false.
    auto button = makeMenuText(name, host, text, style, true);
    button->setHorizontalAlignment(horizontalAlignment);
    return button;
}

}  // namespace

// Both flags start false: update waits for build, and the first onEnter triggers a scan.
CustomLevelSelectPageHandler::CustomLevelSelectPageHandler(int source, MainMenuLoop& owner)
    : MainMenuPageHandler(owner), source(source), built(false), scanned(false) {}

CustomLevelSelectPageHandler::~CustomLevelSelectPageHandler() {}

void CustomLevelSelectPageHandler::build() {
    GUI::GUIPageHost* host = getHost();
    // Without a host nothing is built, built stays false, and update keeps returning at once.
    if (!host) return;
    const Text::TextStyle buttonStyle = menuTextStyle("pauseMenu.buttonFont");
    const Text::TextStyle navStyle = menuTextStyle("mainMenu.navButtonFont");
    const Text::TextStyle headerStyle = menuTextStyle("pauseMenu.headerFont");

    host->addItem(makeMenuText("header", host, levelSourceName(source) + " Levels", headerStyle, false));

    auto nav = std::make_shared<GUI::BoxLayout>("navButtonLayout", GUI::BoxLayout::vertical);
    nav->addItem(makeButton("storyLevels", host, "Story Levels", navStyle, GUI::GUIItem::alignRight), 1.0);
    // The entry for this page's own source stays null. The click loop compares widgets with get(),
    // and a null never matches a real widget.
    for (int other = 0; other < GlobalLevelManager::sourceCount; ++other) {
        if (other == source) continue;
        sourceButtons[other] = makeButton(sourceButtonPrefix + std::to_string(other), host,
                                          levelSourceName(other) + " Levels", navStyle, GUI::GUIItem::alignRight);
        nav->addItem(sourceButtons[other], 1.0);
    }
    nav->addItem(makeButton("settings", host, "Settings", navStyle, GUI::GUIItem::alignRight), 1.0);
    nav->addItem(makeButton("titleScreen", host, "Title Screen", navStyle, GUI::GUIItem::alignRight), 1.0);
    host->addItem(nav);

    auto options = std::make_shared<GUI::BoxLayout>("optionButtonLayout", GUI::BoxLayout::vertical);
    options->addItem(makeButton("refresh", host, "Refresh", buttonStyle, GUI::GUIItem::alignLeft), 1.0);
    host->addItem(options);

    // Clickable once a level is selected.
    startButton = makeMenuText("startLevel", host, "Start Level", buttonStyle, false);
    // Created non-clickable; update enables it once a startable level is selected.
    host->addItem(startButton);

    // refusalShown tracks the label's current text, so update redraws the label's texture only
    // when the text changes.
    refusalShown = "Incompatible Version";
    incompatibleLabel = makeMenuText("incompatibleLabel", host, refusalShown, buttonStyle, false);
    incompatibleLabel->setColor(CustomLevelListWidget::incompatibleColor());
    // Hidden until a refused level is selected.
    incompatibleLabel->setVisible(false);
    host->addItem(incompatibleLabel);

    levelList = std::make_shared<CustomLevelListWidget>("levelWidget", source, host);
    host->addItem(levelList);

    // Knob at the top (value 1) is the list's first rows (scroll fraction 0).
    scrollSlider = std::make_shared<GUI::VerticalSliderWidget>("listScrollSlider", host);
    scrollSlider->setMinimum(1.0);
    scrollSlider->setMaximum(0.0);
    // The range runs from 1 down to 0, so value 1 is the knob at the top.
    scrollSlider->setValue(1.0);
    scrollSlider->setHorizontalAlignment(GUI::GUIItem::alignLeft);
    host->addItem(scrollSlider);
    // Set last, after every widget member has been assigned, because update dereferences them all.
    built = true;
}

void CustomLevelSelectPageHandler::layout() {
    const Spatial::AlignedBox2D& page = getPageBox();
    const double w = page.getWidth();
    const double h = page.getHeight();
    // Before the page has a size there is nothing to place, and dividing by w or h would be
    // meaningless.
    if (w <= 0.0 || h <= 0.0) return;
    // The bottom strip is 10% of the height but at least 140 pixels: 140 for a height of 1000, 200
    // for 2000.
    const double strip = std::max(0.1 * h, 140.0);
    placeItem("header", layoutBox(1.0, 1.0, 0.9));
    // One band along the bottom, 16 pixels in from the sides and 4 up from
    // the bottom: each of these places itself in it by its alignments.
    const Spatial::AlignedBox2D band = layoutBox(1.0 - 32.0 / w, (strip + 4.0) / h, 4.0 / h);
    for (const char* name : {"navButtonLayout", "startLevel", "incompatibleLabel", "optionButtonLayout"}) {
        placeItem(name, band);
    }
    // The list sits directly above the bottom band, its lower edge raised by the band's height.
    const Spatial::AlignedBox2D list = layoutBox(0.9, 0.9, (strip + 4.0) / h);
    placeItem("levelWidget", list);
    // The slider stands 8 pixels right of the list, is 92 pixels wide, and spans the list's full
    // height.
    placeItem("listScrollSlider", Spatial::AlignedBox2D(Math::Vector2(list.getMaxX() + 8.0, list.getMinY()),
                                                       Math::Vector2(list.getMaxX() + 100.0, list.getMaxY())));
}

void CustomLevelSelectPageHandler::update(const Timing::Time& elapsed) {
    if (!built) return;
    const LevelOutline* selected = levelList->getSelectedLevel();
    if (selected) {
        const bool startable = selected->refusal == LevelOutline::notRefused;
        // The start button and the label swap places: exactly one of them shows while a level is
        // selected.
        startButton->setVisible(startable);
        startButton->setEnabled(startable);
        incompatibleLabel->setVisible(!startable);
        // The label says why: "Incompatible Version" for another profile.
        const std::string label = selected->getRefusalLabel();
        // Redrawing the label only on a change avoids rebuilding its texture every frame.
        if (!startable && label != refusalShown) {
            incompatibleLabel->replaceText(label, menuTextStyle("pauseMenu.buttonFont"));
            refusalShown = label;
        }
        startButton->setColor(OpenGL::Color(OpenGL::Color::white, 1.0f));
    } else {
        // With nothing selected, the button is dimmed and disabled; its visibility is left as it
        // was.
        startButton->setColor(OpenGL::Color(OpenGL::Color::white, 0.25f));
        startButton->setEnabled(false);
    }
    const Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    if (!input) return;
    const Input::InputStateHistory& history = input->getInputHistory();
    // Any change in the wheel counter since the previous frame moves the list by one row, however
    // many notches it turned.
    if (history.getCurrent().getWheelCounter() != history.getPrevious().getWheelCounter()) {
        levelList->scrollStep(history.wheelMovedUp());
        // The knob is moved to the list's clamped fraction so that the two stay in step.
        scrollSlider->setScaledValue(levelList->getScrollFraction());
    }
}

void CustomLevelSelectPageHandler::onButtonClicked(GUI::ClickableWidget& widget) {
    // The base handler runs first for every click, before the page's own dispatch by name.
    MainMenuPageHandler::onButtonClicked(widget);
    const std::string& name = widget.getName();
    if (name == "titleScreen") {
        getOwner().showPage(MainMenuLoop::titlePage);
    } else if (name == "storyLevels") {
        getOwner().showPage(MainMenuLoop::storyLevelSelectPage);
    } else if (name == "settings") {
        getOwner().showPage(MainMenuLoop::settingsPage);
    } else if (name == "refresh") {
        rescan();
    } else if (&widget == startButton.get()) {
        const LevelOutline* selected = levelList ? levelList->getSelectedLevel() : nullptr;
        GlobalLevelManager* levels = GlobalLevelManager::getInstance();
        // A copy: starting the level may refill the list.
        if (selected && selected->refusal == LevelOutline::notRefused && levels) {
            // The refusal is checked again here, not only through the button's enabled state.
            levels->startCustomLevel(LevelOutline(*selected));
        }
    } else {
        // The null entry for the own source can never match, so only another source's page is
        // shown.
        for (int other = 0; other < GlobalLevelManager::sourceCount; ++other) {
            if (&widget == sourceButtons[other].get()) getOwner().showPage(MainMenuLoop::sourcePage(other));
        }
    }
}

void CustomLevelSelectPageHandler::onSliderChanged(GUI::SliderWidget& slider) {
    // Only this page's scroll slider drives the list.
    if (levelList && &slider == scrollSlider.get()) levelList->setScrollFraction(slider.getScaledValue());
}

void CustomLevelSelectPageHandler::onEnter() {
    // Later visits keep the previous scan; only "Refresh" scans again.
    if (scanned) return;
    rescan();
    scanned = true;
}

void CustomLevelSelectPageHandler::rescan() {
    GlobalLevelManager* levels = GlobalLevelManager::getInstance();
    // The scan comes before the list refresh so that the rows read the updated catalogue. Either
    // step is skipped when its object is missing.
    if (levels) levels->scanLevelDirectory(source);
    if (levelList) levelList->refresh();
}

}  // namespace TWGame
}  // namespace Project
