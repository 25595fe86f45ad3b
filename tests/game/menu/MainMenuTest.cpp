// The menu loop and its pages without a window: page switching and entry,
// the page box arithmetic, the title page's save-file closing and the story
// level select page's floors and level buttons.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/event/TriggerObserver.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingTestFiles.h"
#include "game/menu/FloorSelectWidget.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MainMenuPageHandler.h"
#include "game/menu/MenuTestSupport.h"
#include "game/menu/StoryLevelSelectPageManager.h"
#include "game/menu/TitleScreenPageHandler.h"
#include "game/play/GlobalLevelManager.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/gui/ClickableWidget.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "graphics/text/FontResourceMap.h"

using namespace Project;
using namespace Project::TWGame;

namespace {

// Keeps every start-level request and every trigger as a line of text. A trigger line also carries
// the save slot path as it stands when the trigger fires, so the log shows whether a slot was open
// at that moment.
class Recorder : public Event::TriggerObserver {
public:
    // Reached through the MethodObserver made in SetUp, not through the TriggerObserver interface;
    // it logs the requested map's path.
    void onStart(const std::shared_ptr<const Event::RequestStartLevelEvent>& event) {
        log.push_back("start " + event->mapPath);
    }
    // Reads "save.preferencePath" from the global settings at the moment of the trigger, not when
    // the observer was made, so two firings of the same trigger can log different paths.
    void onTrigger(Event::TriggerType trigger) override {
        Setting::SettingManager* settings = Setting::SettingManager::getInstance();
        log.push_back("trigger " + std::to_string(trigger) + " " + settings->get("save.preferencePath").getString());
    }
    std::vector<std::string> log;
};

// Counts what the loop asks of one page.
class ProbePage : public MainMenuPageHandler {
public:
    // Holds only a reference to the caller's log, so the log must outlive the page; in the layout
    // test the log is declared before the page for this reason.
    ProbePage(MainMenuLoop& owner, std::vector<std::string>& log) : MainMenuPageHandler(owner), log(log) {}
    void onEnter() override { log.push_back("enter"); }
    void invalidate() override { log.push_back("invalidate"); }

private:
    std::vector<std::string>& log;
};

// Settings chosen for the assertions: an incline factor of 2 gives the button raises, a minimum
// alpha of 0.1 and a fade rate of 1 give the floor fade numbers, and the two save paths let the
// title test see them cleared.
class MenuTest : public MenuServicesTest {
protected:
    void SetUp() override {
        startServices(
            "mainMenu.levelButtonFont = sans\n"
            "mainMenu.levelSelect.buttonInclineFactor = 2\n"
            "mainMenu.floorSelect.minShapeAlpha = 0.1\n"
            "mainMenu.floorSelect.alphaFadeRate = 1\n"
            "mainMenu.floorSelect.shapeColor = #ffffffff\n"
            "save.preferencePath = slot0.ini\n"
            "save.inputMappingPath = input0.ini\n");
        // Observers go in before any test makes a loop, so the first trigger the menu fires is
        // already logged.
        recorder = std::make_shared<Recorder>();
        startObserver = std::make_shared<Event::MethodObserver<Recorder, Event::RequestStartLevelEvent>>(
            recorder.get(), &Recorder::onStart);
        events->addObserver(startObserver);
        // Subscribes the recorder to every trigger type from 0 up to TriggerTypeCount - 1, so any
        // trigger the menu fires is logged without the test naming it.
        for (int trigger = 0; trigger < Event::TriggerTypeCount; ++trigger)
            events->addTriggerObserver(static_cast<Event::TriggerType>(trigger), recorder);
    }

    // Floor 0: levels 0-2; floor 1: level 3. Two floor shapes side by side.
    void makeStory(int progress) {
        // Each level file gets a Name map property and goes into the list as its written path in
        // braces, so level i on floor 0 is the i-th path of f0.
        std::string floor0;
        for (int i = 0; i < 3; ++i) {
            floor0 += " {" + folder.write("l" + std::to_string(i) + ".fhm",
                                          "mapProperty: {Name} {Level " + std::to_string(i) + "}\n") + "}";
        }
        const std::string floor1 = " {" + folder.write("l3.fhm", "mapProperty: {Name} {Top}\n") + "}";
        // The story floor list names two path arrays, f0 with three paths and f1 with one. Its
        // length is the floor count, and each floor's level count is the length of its array.
        std::istringstream paths("{level/storyFloorPaths} 2 {f0} {f1}\n{f0} 3" + floor0 + "\n{f1} 1" + floor1 + "\n");
        resources->getResourceMap(Resource::pathArrayType)->readList(paths, "", false);
        // Floor boxes in picture pixels, floor 0 from y 0 to 100 and floor 1 stacked on it from y
        // 100 to 200, both 960 wide. At a scale of 0.5, floor 0 covers y 0 to 50 on screen and
        // floor 1 covers y 50 to 100.
        std::istringstream shapes(
            "{menu/floorSelect} 2\n"
            "{floor0} < point: (0,0) point: (960,100) shape: {abox} > {} 1\n"
            "{floor1} < point: (0,100) point: (960,200) shape: {abox} > {} 1\n");
        resources->getResourceMap(Resource::shapeListType)->readList(shapes, "", false);
        // Made only after both lists are in the resource maps, then set as the global instance
        // that the page and the chooser use.
        levels = std::make_shared<GlobalLevelManager>();
        GlobalLevelManager::setInstance(levels);
        // Progress p unlocks story levels 0 to p. With 1, levels 0 and 1 are open and level 2 is
        // locked; with 3, level 3 opens and with it floor 1.
        settings->set("save.progress", Setting::SettingValue(progress));
    }

    std::shared_ptr<GlobalLevelManager> levels;
    std::shared_ptr<Recorder> recorder;
    // Held by the fixture so the observer lives as long as the test.
    std::shared_ptr<Event::Observer> startObserver;
};

// The page box is 800 by 600 at (100, 50). The first fraction is a centred width and the other two
// are heights from the bottom. For 0.5, 0.75, 0.25: x = 100 + 200 = 300 to 700 and y = 50 + 0.25 ×
// 600 = 200 to 50 + 0.75 × 600 = 500.
TEST_F(MenuTest, LayoutBoxCutsFractionsOfThePageBox) {
    MainMenuLoop loop;
    std::vector<std::string> log;
    // The loop is never initialized; the page needs only an owner to compute its boxes.
    ProbePage page(loop, log);
    page.setPageBox(Spatial::AlignedBox2D(Math::Vector2(100, 50), Math::Vector2(900, 650)));
    struct Case {
        double a, b, c;
        double minX, minY, maxX, maxY;
    } cases[] = {
        {1, 1, 0, 100, 50, 900, 650},
        {0.5, 0.75, 0.25, 300, 200, 700, 500},
        {0.5, 0.25, 0.75, 300, 200, 700, 500},  // top below bottom still spans the box
    };
    for (const Case& c : cases) {
        const Spatial::AlignedBox2D box = page.layoutBox(c.a, c.b, c.c);
        EXPECT_DOUBLE_EQ(c.minX, box.getMinX());
        EXPECT_DOUBLE_EQ(c.minY, box.getMinY());
        EXPECT_DOUBLE_EQ(c.maxX, box.getMaxX());
        EXPECT_DOUBLE_EQ(c.maxY, box.getMaxY());
    }
}

TEST_F(MenuTest, PagesSwitchAndRememberTheLastLevelSelectPage) {
    makeStory(0);
    MainMenuLoop loop;
    ASSERT_TRUE(loop.initialize());
    EXPECT_EQ(0, loop.getCurrentPage());
    // Right after initialize, page 2 counts as the last level select page.
    EXPECT_EQ(2, loop.getLastLevelSelectPage());
    loop.showPage(4);
    loop.showPage(7);
    EXPECT_EQ(7, loop.getCurrentPage());
    // Showing page 4 moved the remembered page, and showing page 7 afterwards did not.
    EXPECT_EQ(4, loop.getLastLevelSelectPage());
    loop.showPage(42);  // no such page: nothing changes
    EXPECT_EQ(7, loop.getCurrentPage());
    // Fixed page numbers answered without an instance.
    EXPECT_EQ(4, MainMenuLoop::sourcePage(0));
    EXPECT_EQ(3, MainMenuLoop::sourcePage(1));
    EXPECT_EQ(8, MainMenuLoop::sourcePage(2));
}

TEST_F(MenuTest, TitlePageSavesThenClosesTheSaveFileOnEveryEntry) {
    makeStory(0);
    MainMenuLoop loop;
    ASSERT_TRUE(loop.initialize());
    // Entering with the title page current fires trigger 5 while slot0.ini is still set. Showing
    // page 0 enters the title page again, and the same trigger then logs an empty path because the
    // first entry cleared it.
    loop.enter();  // the title page is current
    loop.showPage(0);
    EXPECT_EQ((std::vector<std::string>{"trigger 5 slot0.ini", "trigger 5 "}), recorder->log);
    // The input mapping path is cleared together with the slot path.
    EXPECT_EQ("", settings->get("save.inputMappingPath").getString());

    std::shared_ptr<MainMenuPageHandler> title = loop.getPage(0);
    GUI::GUIPageHost* host = title->getHost();
    ASSERT_NE(nullptr, host);
    for (const char* name : {"logo", "buttonLayout", "version"}) EXPECT_TRUE(host->getItem(name)) << name;
    for (const char* name : {"startGame", "credits", "quit"}) EXPECT_TRUE(host->getWidget(name)) << name;
    auto version = pageText(*title, "version");
    ASSERT_TRUE(version);
    EXPECT_EQ("Version 1.7", widgetText(*version));
    // Cleared so that only the quit button's trigger is compared.
    recorder->log.clear();
    auto quit = std::dynamic_pointer_cast<GUI::ClickableWidget>(host->getWidget("quit"));
    ASSERT_TRUE(quit && quit->isEnabled());
    title->onButtonClicked(*quit);
    // The path is empty because the slot was already closed on entry.
    EXPECT_EQ(std::vector<std::string>{"trigger 4 "}, recorder->log);
    auto credits = std::dynamic_pointer_cast<GUI::ClickableWidget>(host->getWidget("credits"));
    title->onButtonClicked(*credits);
    EXPECT_EQ(5, loop.getCurrentPage());
}

TEST_F(MenuTest, LevelButtonsFollowTheProgressAndRiseAlongTheIncline) {
    makeStory(1);
    MainMenuLoop loop;
    ASSERT_TRUE(loop.initialize());
    auto page = std::dynamic_pointer_cast<StoryLevelSelectPageManager>(loop.getPage(2));
    ASSERT_TRUE(page);
    loop.showPage(2);
    // A zero-length update is what makes the page choose its floor and build its buttons after
    // showPage.
    page->update(Timing::Time(0));
    ASSERT_EQ(0, page->getShownFloor());
    const auto& buttons = page->getLevelButtons();
    ASSERT_EQ(3u, buttons.size());
    EXPECT_EQ("levelButton2", buttons.get(2)->getName());
    EXPECT_TRUE(buttons.get(0)->isEnabled());
    EXPECT_TRUE(buttons.get(1)->isEnabled());
    EXPECT_FALSE(buttons.get(2)->isEnabled());
    // A locked level's button is kept but dimmed to alpha 0.25.
    EXPECT_FLOAT_EQ(0.25f, buttons.get(2)->getColor().getAlpha());
    // Font "sans" is 16 points: steps of 16 x 2 x i / 2.
    EXPECT_DOUBLE_EQ(0.0, buttons.get(0)->getMargin(GUI::GUIItem::marginBottom));
    EXPECT_DOUBLE_EQ(16.0, buttons.get(1)->getMargin(GUI::GUIItem::marginBottom));
    EXPECT_DOUBLE_EQ(32.0, buttons.get(2)->getMargin(GUI::GUIItem::marginBottom));

    page->onButtonClicked(*buttons.get(1));
    // Clicking level 1 requests that level's file and records it as the current story level.
    EXPECT_EQ(std::vector<std::string>{"start " + folder.file("l1.fhm")}, recorder->log);
    EXPECT_EQ(1u, levels->getCurrentStoryLevel());

    // Floor 1 is locked: it cannot be chosen, so the buttons stay.
    EXPECT_FALSE(page->getFloorChooser()->selectFloor(1));
    // Progress 3 reaches level 3, the only level of floor 1, so floor 1 can now be chosen.
    settings->set("save.progress", Setting::SettingValue(3));
    ASSERT_TRUE(page->getFloorChooser()->selectFloor(1));
    page->update(Timing::Time(0));
    ASSERT_EQ(1u, page->getLevelButtons().size());
    EXPECT_DOUBLE_EQ(0.0, page->getLevelButtons().get(0)->getMargin(GUI::GUIItem::marginBottom));  // alone: no raise
    EXPECT_FALSE(loop.getPage(2)->getHost()->getWidget("levelButton2"));  // the old buttons are gone

    // Back from a level: the floor of the current story level is shown again.
    loop.enter();
    loop.showPage(2);
    page->update(Timing::Time(0));
    EXPECT_EQ(0, page->getShownFloor());
}

TEST_F(MenuTest, FloorChooserHoversOnlyUnlockedFloorsAndFadesThem) {
    makeStory(0);
    FloorSelectWidget chooser("floorSelect", nullptr);
    chooser.setBounds(Spatial::AlignedBox2D(Math::Vector2(0, 0), Math::Vector2(960, 720)));
    EXPECT_DOUBLE_EQ(0.5, chooser.getScale());  // no background sprite: 1920 x 1440
    // (100, 25) at scale 0.5 is picture point (200, 50), inside floor 0's box.
    chooser.mouseMoved(Math::Vector2(100, 25), Math::Vector2());
    EXPECT_EQ(0, chooser.getHoveredFloor());
    chooser.mouseMoved(Math::Vector2(100, 75), Math::Vector2());  // floor 1, locked
    EXPECT_EQ(-1, chooser.getHoveredFloor());

    chooser.mouseMoved(Math::Vector2(100, 25), Math::Vector2());
    // Hovered floor 0 reads 0.5 after a 0.1 s update.
    chooser.update(Timing::Time(0.1));
    EXPECT_FLOAT_EQ(0.5f, chooser.getFloorAlpha(0));
    chooser.mouseMoved(Math::Vector2(900, 500), Math::Vector2());
    chooser.update(Timing::Time(0.1));
    // With the pointer on no floor, each update lowers the alpha by alphaFadeRate × seconds: 0.5 −
    // 1 × 0.1 = 0.4.
    EXPECT_FLOAT_EQ(0.4f, chooser.getFloorAlpha(0));
    chooser.update(Timing::Time(10.0));
    EXPECT_FLOAT_EQ(0.1f, chooser.getFloorAlpha(0));  // never below the minimum
}

// The shapes go where the menu draws its picture: fitted whole into the
// widget and centred, so a window wider than the picture has bars beside it.
TEST_F(MenuTest, FloorChooserPlacesTheShapesOverThePictureInAWideWindow) {
    makeStory(0);
    FloorSelectWidget chooser("floorSelect", nullptr);
    chooser.setBounds(Spatial::AlignedBox2D(Math::Vector2(0, 0), Math::Vector2(1280, 540)));
    // Scale = min(1280 / 1920, 540 / 1440) = 0.375, so the picture is 720 wide and starts at x
    // (1280 − 720) / 2 = 280; it is exactly 540 high, so it starts at y 0.
    EXPECT_DOUBLE_EQ(0.375, chooser.getScale());
    EXPECT_DOUBLE_EQ(280.0, chooser.getPictureOrigin().x());
    EXPECT_DOUBLE_EQ(0.0, chooser.getPictureOrigin().y());
    const struct {
        double x, y;
        int floor;
    } cases[] = {
        {100, 20, -1},  // in the bar left of the picture
        {300, 20, 0},   // floor 0 spans x 280 to 640, y 0 to 37.5
        {630, 36, 0},
        {650, 20, -1},  // right of it
    };
    for (const auto& c : cases) {
        chooser.mouseMoved(Math::Vector2(c.x, c.y), Math::Vector2());
        EXPECT_EQ(c.floor, chooser.getHoveredFloor()) << c.x << "," << c.y;
    }
}

TEST_F(MenuTest, EnteringInvalidatesEveryPageBeforeTheCurrentOneIsEntered) {
    makeStory(0);
    MainMenuLoop loop;
    ASSERT_TRUE(loop.initialize());
    // The story page is real; its state after entry shows the order.
    auto page = std::dynamic_pointer_cast<StoryLevelSelectPageManager>(loop.getPage(2));
    loop.showPage(2);
    page->update(Timing::Time(0));
    // Floor 0 is shown before entry, so the −1 afterwards can only come from the entry.
    ASSERT_EQ(0, page->getShownFloor());
    loop.enter();
    // invalidate set reselect, then onEnter used it: the buttons are rebuilt.
    EXPECT_EQ(-1, page->getShownFloor());
}

}  // namespace
