/*
 * Tests how a display chooses its target view height and moves its camera toward it. The target
 * comes from the "camera.viewAreaIndex" setting and the "setting/viewAreaHeights" path array, or
 * from a forced height when one is set. When no entry is usable, the target is 800.
 * applyViewHeight moves the camera to the target in one step, while update moves it at the rate
 * set in the settings. Each test gets fresh setting and resource singletons, and registers its
 * heights before it builds a display.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameDisplay.h"

using namespace Project;
using TWGame::GameDisplay;

namespace {

// Settings and resources as the game has them, with an optional list of
// view heights.
class GameDisplayTest : public ::testing::Test {
protected:
    // Each test installs new singletons, so settings and resources from one test do not reach the
    // next. The rates of 100 and 1000 units per second are the numbers the update tests use in
    // their sums.
    void SetUp() override {
        // The test never writes this config name, so every key the tests depend on is set by hand
        // below.
        settings = std::make_shared<Setting::SettingManager>("no-such-config.ini");
        Setting::SettingManager::setInstance(settings);
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
        set("camera.gradualHeightRate", 100.0);
        set("camera.forcedGradualHeightRate", 1000.0);
        // The display keeps its handles, so the key must exist before it.
        set("camera.viewAreaIndex", 0);
    }

    // There are two overloads, so 100.0 is stored as a double and an index such as 0 as an int.
    void set(const std::string& key, double value) { settings->set(key, Setting::SettingValue(value)); }
    void set(const std::string& key, int value) { settings->set(key, Setting::SettingValue(value)); }

    // Entries are added as raw strings, and the display parses them. Entries it cannot parse are
    // dropped from getViewHeights.
    void addHeights(std::initializer_list<const char*> entries) {
        auto list = std::make_shared<Resource::ResourcePathArray>("setting/viewAreaHeights");
        for (const char* entry : entries) list->add(entry);
        resources->getResourceMap(Resource::pathArrayType)->add(list, false);
    }

    // A display over a 400 x 200 viewport (aspect 2).
    std::unique_ptr<GameDisplay> makeDisplay() {
        // A 400 by 200 viewport makes every camera width here twice its height, for example 600 →
        // 1200.
        std::unique_ptr<GameDisplay> display(new GameDisplay());
        display->getViewport()->setWidth(400);
        display->getViewport()->setHeight(200);
        return display;
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
};

// The first display has no height list at all. The second gets a list in which nothing parses.
// Both give an empty list and the 800 fallback.
TEST_F(GameDisplayTest, WithoutUsableHeightsTheViewIs800High) {
    set("camera.viewAreaIndex", 2);
    EXPECT_EQ(800.0, makeDisplay()->getTargetViewHeight());

    addHeights({"tall", "", "wide"});
    std::unique_ptr<GameDisplay> display = makeDisplay();
    EXPECT_TRUE(display->getViewHeights().isEmpty());
    EXPECT_EQ(800.0, display->getTargetViewHeight());
}

// "x" is dropped, which leaves [600, 900, 1200]. Index 5 picks 5 mod 3 = 2 → 1200.
TEST_F(GameDisplayTest, IndexSelectsModuloTheListAndSkipsUnparsableEntries) {
    addHeights({"600", "x", "900", "1200"});
    struct Case { int index; double height; };
    // -1 taken as unsigned is 2^32 - 1, a multiple of 3.
    for (Case c : {Case{0, 600.0}, Case{1, 900.0}, Case{5, 1200.0}, Case{-1, 600.0}}) {
        set("camera.viewAreaIndex", c.index);
        std::unique_ptr<GameDisplay> display = makeDisplay();
        EXPECT_EQ(c.height, display->getTargetViewHeight()) << "index " << c.index;
    }
}

// A forced height of 300 wins, and a forced height of 0 falls back to the list's 600. reset clears
// the flag and sets the forced height to 800, and the list target is unchanged.
TEST_F(GameDisplayTest, ForcedHeightWinsOnlyAbove0AndResetEndsIt) {
    addHeights({"600"});
    std::unique_ptr<GameDisplay> display = makeDisplay();
    display->setViewHeightForced(true);
    display->setForcedViewHeight(300.0);
    EXPECT_EQ(300.0, display->getTargetViewHeight());
    display->setForcedViewHeight(0.0);
    EXPECT_EQ(600.0, display->getTargetViewHeight());

    display->setForcedViewHeight(300.0);
    display->reset();
    EXPECT_FALSE(display->isViewHeightForced());
    EXPECT_EQ(800.0, display->getForcedViewHeight());
    EXPECT_EQ(600.0, display->getTargetViewHeight());
}

// The width comes from height × viewport aspect: 600 × 400/200 = 1200. After the width changes to
// 300, it is 600 × 1.5 = 900.
TEST_F(GameDisplayTest, ApplyTakesTheTargetAtOnceWithTheAspectRatio) {
    addHeights({"600"});
    std::unique_ptr<GameDisplay> display = makeDisplay();
    display->applyViewHeight();
    EXPECT_EQ(600.0, display->getCamera()->getViewHeight());
    EXPECT_EQ(1200.0, display->getCamera()->getViewWidth());

    // A resize keeps the height and changes the width.
    display->getViewport()->setWidth(300);
    display->applyViewHeight();
    EXPECT_EQ(600.0, display->getCamera()->getViewHeight());
    EXPECT_EQ(900.0, display->getCamera()->getViewWidth());
}

// The index changes after the display exists. The next update reads it, so the target becomes 700.
TEST_F(GameDisplayTest, UpdateMovesGraduallyAndStopsAtTheTarget) {
    addHeights({"600", "700"});
    std::unique_ptr<GameDisplay> display = makeDisplay();
    display->applyViewHeight();

    set("camera.viewAreaIndex", 1);
    display->update(Timing::Time(500));  // 100 units/s: +50
    EXPECT_DOUBLE_EQ(650.0, display->getCamera()->getViewHeight());
    EXPECT_DOUBLE_EQ(1300.0, display->getCamera()->getViewWidth());
    display->update(Timing::Time(0));
    EXPECT_DOUBLE_EQ(650.0, display->getCamera()->getViewHeight());
    // At 100 units per second, 5000 ms would move 500 units, but the height stops at the target,
    // 700.
    display->update(Timing::Time(5000));
    EXPECT_DOUBLE_EQ(700.0, display->getCamera()->getViewHeight());

    // Shrinking toward a forced height uses the forced rate (1000/s), and a
    // forced height of 0 still uses it toward the normal target.
    display->setViewHeightForced(true);
    display->setForcedViewHeight(500.0);
    // At the forced rate, 100 ms × 1000 per second = 100, so the height goes 700 → 600.
    display->update(Timing::Time(100));
    EXPECT_DOUBLE_EQ(600.0, display->getCamera()->getViewHeight());
    display->setForcedViewHeight(0.0);
    // With a forced height of 0, the target is back to 700, but the rate stays forced: 50 ms ×
    // 1000 per second = 50, giving 650.
    display->update(Timing::Time(50));
    EXPECT_DOUBLE_EQ(650.0, display->getCamera()->getViewHeight());
}

// With no time elapsed the height does not move. The width is recomputed from the new aspect: 600
// × 600/200 = 1800.
TEST_F(GameDisplayTest, ElapsedZeroOnlyFollowsTheAspectRatio) {
    addHeights({"600"});
    std::unique_ptr<GameDisplay> display = makeDisplay();
    display->applyViewHeight();
    display->getViewport()->setWidth(600);
    display->update(Timing::Time(0));
    EXPECT_DOUBLE_EQ(600.0, display->getCamera()->getViewHeight());
    EXPECT_DOUBLE_EQ(1800.0, display->getCamera()->getViewWidth());
}

// A view height of 400 over 200 pixels gives 2 world units per pixel, so 100 world units → 50 px
// and 50 px → 100 units.
TEST_F(GameDisplayTest, ConvertsBetweenWorldUnitsAndPixels) {
    addHeights({"400"});
    std::unique_ptr<GameDisplay> display = makeDisplay();
    display->applyViewHeight();
    EXPECT_DOUBLE_EQ(50.0, display->worldToPixels(100.0));
    EXPECT_DOUBLE_EQ(100.0, display->pixelsToWorld(50.0));
}

}  // namespace
