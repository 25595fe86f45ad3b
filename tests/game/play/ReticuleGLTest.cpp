// The reticule in the real game under a display, on the story level "Lever":
// it is drawn where the mouse points and follows the mouse. Each frame is
// drawn twice, with the reticule enabled and disabled, so that the
// difference is the reticule alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameDisplay.h"
#include "game/shell/Screenshots.h"
#include "graphics/opengl/Camera2D.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class ReticuleGLTest : public StoryLevelGLTest {
protected:
    ReticuleGLTest()
        : StoryLevelGLTest("reticule-gl-home", "level/story/lever.fhm"),
          shotFolder((std::filesystem::current_path() / "screenshots" / "hud").string()) {}

    void setReticuleEnabled(bool enabled) {
        settings->set("HUD.enableReticule", Setting::SettingValue(enabled ? 1 : 0));
    }

    // With the mouse at a window pixel (from the top left): how many pixels
    // the reticule changes in all, and how many of them lie within 48
    // pixels of the mouse.
    struct Change {
        long all, nearMouse;
    };
    Change reticuleAt(int x, int y, const std::string& shot) {
        mouseAt(x, y);
        frames(2);
        setReticuleEnabled(false);
        const GameScreenshot without(*game, view);
        setReticuleEnabled(true);
        const GameScreenshot with(*game, view);
        if (!shot.empty()) {
            std::filesystem::create_directories(shotFolder);
            EXPECT_TRUE(TWGame::Screenshots::writeScreenshot(shotFolder + "/" + shot + ".bmp"));
        }
        const Math::Vector2 mouse = Input::GlobalInputManager::getInstance()->getInputHistory().getMousePosition();
        const double reach = 48.0 * game->getDisplay()->getCamera()->getViewHeight() / Input::screenHeight();
        return Change{with.differingPixels(without),
                      with.differingPixelsWithin(without, mouse.x() - reach, mouse.y() - reach, mouse.x() + reach,
                                                 mouse.y() + reach)};
    }

    const Math::Vector2 view{480, 240};
    const std::string shotFolder;
};

TEST_F(ReticuleGLTest, TheReticuleIsDrawnAtTheMouseAndFollowsIt) {
    frames(30);
    const Change first = reticuleAt(Input::screenWidth() * 3 / 4, Input::screenHeight() / 3, "reticule");
    EXPECT_GT(first.all, 30);
    EXPECT_EQ(first.all, first.nearMouse);

    const Change moved = reticuleAt(Input::screenWidth() / 4, Input::screenHeight() * 2 / 3, std::string());
    EXPECT_GT(moved.all, 30);
    EXPECT_EQ(moved.all, moved.nearMouse);
}

}  // namespace
