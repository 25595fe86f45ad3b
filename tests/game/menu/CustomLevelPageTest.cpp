// The custom level pages without a window: the list of one level source in
// the catalogue's order with unsupported levels marked, hovering, selecting
// and scrolling by rows, the start button and the "Incompatible Version"
// label, rescanning, and the ways between the pages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/event/MethodObserver.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/input/InputTestSupport.h"
#include "game/menu/CustomLevelListWidget.h"
#include "game/menu/CustomLevelSelectPageHandler.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MenuTestSupport.h"
#include "game/play/GlobalLevelManager.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/VerticalSliderWidget.h"

using namespace Project;
using namespace Project::TWGame;

namespace {

class StartLog {
public:
    void onStart(const std::shared_ptr<const Event::RequestStartLevelEvent>& event) { paths.push_back(event->mapPath); }
    std::vector<std::string> paths;
};

class CustomLevelPageTest : public MenuServicesTest {
protected:
    void SetUp() override {
        startServices(
            "pauseMenu.buttonFont = sans\n"
            "pauseMenu.headerFont = sans\n"
            "mainMenu.navButtonFont = sans\n"
            "mainMenu.customLevelList.headerFont = sans\n"
            "mainMenu.customLevelList.listFont = sans\n"
            "mainMenu.customLevelList.authorWidth = 200\n"
            "mainMenu.customLevelList.categoryWidth = 150\n");
        std::istringstream paths("{level/supportedMapProfiles} 1 {ClockworkFloors}\n");
        resources->getResourceMap(Resource::pathArrayType)->readList(paths, "", false);
        std::filesystem::create_directories(folder.path / "levels" / "sub");
        addLevel("levels/b.fhm", "ClockworkFloors", "Bravo", "Puzzle", "Ann");
        addLevel("levels/sub/a.fhm", "ClockworkFloors", "Alpha", "Action", "Ann");
        // Made for a later version of the game.
        addLevel("levels/future.fhm", "ClockworkFloors2", "Future", "Puzzle", "Zed");
        levels = std::make_shared<GlobalLevelManager>();
        GlobalLevelManager::setInstance(levels);
        levels->setUserLevelDirectory(folder.file("levels"));
        starts = std::make_shared<Event::MethodObserver<StartLog, Event::RequestStartLevelEvent>>(
            &startLog, &StartLog::onStart);
        events->addObserver(starts);
        ASSERT_TRUE(menu.initialize());
        layOut(1000, 800);
        page = std::dynamic_pointer_cast<CustomLevelSelectPageHandler>(menu.getPage(MainMenuLoop::userLevelSelectPage));
        ASSERT_TRUE(page && page->getLevelList());
        list = page->getLevelList();
    }

    void addLevel(const std::string& file, const std::string& profile, const std::string& name,
                  const std::string& category, const std::string& author) {
        folder.write(file, "profileName: {" + profile + "}\nmapProperty: {Name} {" + name +
                               "}\nmapProperty: {Category} {" + category + "}\nmapProperty: {Author} {" + author +
                               "}\nobj: < >\n");
    }
    void layOut(double width, double height) {
        for (int i = 0; i < MainMenuLoop::pageCount; ++i) {
            std::shared_ptr<MainMenuPageHandler> each = menu.getPage(i);
            if (!each) continue;
            each->setPageBox(Spatial::AlignedBox2D(Math::Vector2(0, 0), Math::Vector2(width, height)));
            each->layout();
        }
    }
    std::shared_ptr<GUI::TextureRowSequenceWidget> text(const std::string& name, int pageNumber) const {
        return pageText(*menu.getPage(pageNumber), name);
    }
    void click(const std::string& name, int pageNumber = MainMenuLoop::userLevelSelectPage) {
        clickOn(*menu.getPage(pageNumber), name);
    }
    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (int row = 0; row < list->getRowCount(); ++row) names.push_back(list->getRow(row).outline.name);
        return names;
    }
    // The pointer over the list, offset pixels below the top of its rows.
    void pointAt(double offset) {
        const Math::Vector2 point(list->getListBox().getCenter().x(), list->getListBox().getMaxY() - offset);
        list->mouseMoved(point, Math::Vector2());
        list->mouseButtonDown(0, point);
    }

    StartLog startLog;
    std::shared_ptr<Event::Observer> starts;
    std::shared_ptr<GlobalLevelManager> levels;
    MainMenuLoop menu;
    std::shared_ptr<CustomLevelSelectPageHandler> page;
    std::shared_ptr<CustomLevelListWidget> list;
};

TEST_F(CustomLevelPageTest, TheListIsSortedMarksNewerLevelsAndStartsOnlySupportedOnes) {
    EXPECT_EQ(0, list->getRowCount());  // nothing is scanned before the first visit
    menu.showPage(MainMenuLoop::userLevelSelectPage);
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Bravo", "Future"}), rowNames());
    EXPECT_TRUE(list->getRow(1).outline.supported);
    EXPECT_FALSE(list->getRow(2).outline.supported);

    // Rows are the list font's size + 4 high, under a header strip as high as its font.
    EXPECT_EQ(20.0, list->getRowHeight());
    EXPECT_EQ(list->getHeaderBox().getMinY(), list->getListBox().getMaxY());
    EXPECT_EQ(16.0, list->getHeaderBox().getHeight());
    // The author column keeps its 200 pixels (less than a quarter of the
    // 900), the category its 150 before it.
    EXPECT_DOUBLE_EQ(list->getListBox().getMinX(), list->getColumnX(0));
    EXPECT_DOUBLE_EQ(list->getListBox().getMaxX() - 200.0, list->getColumnX(2));
    EXPECT_DOUBLE_EQ(list->getColumnX(2) - 150.0, list->getColumnX(1));

    auto start = text("startLevel", MainMenuLoop::userLevelSelectPage);
    auto incompatible = text("incompatibleLabel", MainMenuLoop::userLevelSelectPage);
    page->update(Timing::Time());
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FLOAT_EQ(0.25f, start->getColor().getAlpha());

    pointAt(25.0);  // the second row
    EXPECT_EQ(1, list->getHoveredRow());
    ASSERT_TRUE(list->getSelectedLevel());
    page->update(Timing::Time());
    EXPECT_TRUE(start->isEnabled() && start->isVisible());
    EXPECT_FALSE(incompatible->isVisible());
    click("startLevel");
    ASSERT_EQ(1u, startLog.paths.size());
    EXPECT_EQ(folder.file("levels/b.fhm"), startLog.paths[0]);

    pointAt(45.0);  // the newer level
    page->update(Timing::Time());
    EXPECT_FALSE(start->isEnabled() || start->isVisible());
    EXPECT_TRUE(incompatible->isVisible());
    page->onButtonClicked(*start);  // even a click that got through starts nothing
    EXPECT_EQ(1u, startLog.paths.size());

    // A name of any length shows no more than fits a cell.
    addLevel("levels/long.fhm", "ClockworkFloors", std::string(5000, 'W'), "Puzzle", "Zed");
    click("refresh");
    ASSERT_EQ(4, list->getRowCount());
    EXPECT_EQ(std::string(64, 'W') + "...", list->getRow(3).cells[0].getText());
    EXPECT_EQ(5000u, list->getRow(3).outline.name.size());

    // Below the last row: nothing is hovered or selected.
    pointAt(85.0);
    EXPECT_EQ(4, list->getHoveredRow());
    EXPECT_FALSE(list->getSelectedLevel());
}

TEST_F(CustomLevelPageTest, ScrollingGoesByRowsWithTheWheelAndTheSlider) {
    menu.showPage(MainMenuLoop::userLevelSelectPage);
    // Three rows fit easily: whatever the fraction, the first row is at the top.
    list->setScrollFraction(1.0);
    EXPECT_EQ(0.0, list->getScrollOffset());
    list->scrollStep(true);
    EXPECT_EQ(0.0, list->getScrollFraction());

    for (int i = 0; i < 40; ++i) addLevel("levels/n" + std::to_string(100 + i) + ".fhm", "ClockworkFloors",
                                          "N" + std::to_string(100 + i), "Puzzle", "Nia");
    click("refresh");
    ASSERT_EQ(43, list->getRowCount());
    // The list box of an 800 pixel page: from 144 up to 720 less the 16 of
    // the header, 560 pixels; 43 rows of 20 leave 300 to scroll.
    EXPECT_EQ(560.0, list->getListBox().getHeight());
    list->scrollStep(false);
    EXPECT_DOUBLE_EQ(20.0 / 300.0, list->getScrollFraction());
    EXPECT_DOUBLE_EQ(20.0, list->getScrollOffset());
    pointAt(5.0);
    EXPECT_EQ(1, list->getHoveredRow());  // one row scrolled out at the top
    list->setScrollFraction(-2.0);
    EXPECT_EQ(0.0, list->getScrollFraction());

    // The wheel scrolls one row and brings the knob along (knob at the top: first rows).
    auto input = std::make_shared<Input::GlobalInputManager>();
    Input::GlobalInputManager::setInstance(input);
    auto slider = std::dynamic_pointer_cast<GUI::VerticalSliderWidget>(page->getHost()->getWidget("listScrollSlider"));
    ASSERT_TRUE(slider);
    EXPECT_EQ(1.0, slider->getValue());
    input->handleEvent(InputTest::mouseButtonEvent(SDL_BUTTON_WHEELDOWN, true));
    input->pollInput();
    page->update(Timing::Time());
    EXPECT_DOUBLE_EQ(20.0 / 300.0, list->getScrollFraction());
    EXPECT_DOUBLE_EQ(1.0 - 20.0 / 300.0, slider->getValue());
    input->handleEvent(InputTest::mouseButtonEvent(SDL_BUTTON_WHEELUP, true));
    input->pollInput();
    page->update(Timing::Time());
    EXPECT_EQ(0.0, list->getScrollFraction());
    // Dragging the knob to the bottom shows the last rows.
    slider->setValue(0.0);
    EXPECT_EQ(1.0, list->getScrollFraction());
    EXPECT_DOUBLE_EQ(300.0, list->getScrollOffset());
}

TEST_F(CustomLevelPageTest, TheFolderIsScannedOnTheFirstVisitAndOnRefresh) {
    menu.showPage(MainMenuLoop::userLevelSelectPage);
    pointAt(45.0);
    EXPECT_EQ(2, list->getSelectedRow());
    std::filesystem::remove(folder.file("levels/future.fhm"));
    std::filesystem::remove(folder.file("levels/b.fhm"));
    menu.showPage(MainMenuLoop::storyLevelSelectPage);
    menu.showPage(MainMenuLoop::userLevelSelectPage);
    EXPECT_EQ(3, list->getRowCount());
    click("refresh");
    EXPECT_EQ((std::vector<std::string>{"Alpha"}), rowNames());
    // The shrunk list keeps the selected index, which no longer names a level.
    EXPECT_EQ(2, list->getSelectedRow());
    EXPECT_FALSE(list->getSelectedLevel());

    // A folder that cannot be read is skipped, the rest listed (as root every
    // folder can be read).
    if (geteuid() != 0) {
        std::filesystem::create_directories(folder.path / "levels" / "closed");
        addLevel("levels/closed/c.fhm", "ClockworkFloors", "Closed", "Puzzle", "Ann");
        std::filesystem::permissions(folder.path / "levels" / "closed", std::filesystem::perms::none);
        click("refresh");
        EXPECT_EQ((std::vector<std::string>{"Alpha"}), rowNames());
        std::filesystem::permissions(folder.path / "levels" / "closed", std::filesystem::perms::owner_all);
    }
}

TEST_F(CustomLevelPageTest, ThePagesLeadToEachOtherAndKeepTheirStripTall) {
    const int user = MainMenuLoop::userLevelSelectPage, extra = MainMenuLoop::extraLevelSelectPage;
    EXPECT_EQ("Custom Levels", widgetText(*text("header", user)));
    EXPECT_EQ("Extra Levels", widgetText(*text("customLevel0", user)));
    EXPECT_FALSE(text("customLevel1", user));
    EXPECT_EQ("Extra Levels", widgetText(*text("header", extra)));
    EXPECT_EQ("Custom Levels", widgetText(*text("customLevel1", extra)));

    menu.showPage(user);
    click("customLevel0", user);
    EXPECT_EQ(extra, menu.getCurrentPage());
    click("customLevel1", extra);
    EXPECT_EQ(user, menu.getCurrentPage());
    click("storyLevels", user);
    EXPECT_EQ(MainMenuLoop::storyLevelSelectPage, menu.getCurrentPage());
    // The story page leads to both custom pages.
    click("customLevel0", MainMenuLoop::storyLevelSelectPage);
    EXPECT_EQ(extra, menu.getCurrentPage());
    click("settings", extra);
    EXPECT_EQ(MainMenuLoop::settingsPage, menu.getCurrentPage());
    EXPECT_EQ(extra, menu.getLastLevelSelectPage());

    // The bottom strip is at least 140 pixels, or a tenth of the page.
    for (double height : {800.0, 1600.0}) {
        layOut(1000, height);
        const Spatial::AlignedBox2D& strip = page->getHost()->getItem("navButtonLayout")->getBounds();
        EXPECT_DOUBLE_EQ(height == 800.0 ? 140.0 : 160.0, strip.getHeight()) << height;
        EXPECT_DOUBLE_EQ(4.0, strip.getMinY());
        EXPECT_DOUBLE_EQ(16.0, strip.getMinX());
    }
}

}  // namespace
