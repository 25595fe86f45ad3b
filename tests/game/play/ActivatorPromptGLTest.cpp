// The activator's prompt in the real game under a display, on the story level
// "Lever": no prompt while the player stands away from the lever; walking up
// to it shows "Pull the lever" on a dark band beside the lever, clear of the
// lever and of the wire that runs up from it to the gate, before and after
// the pull (the lever toggles, so it can be pulled again), and the prompt
// goes again once the player walks off. Each frame is drawn twice, with the
// prompt enabled and disabled, so that the difference is the prompt alone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/shell/Screenshots.h"
#include "object/Activator.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class ActivatorPromptGLTest : public StoryLevelGLTest {
protected:
    // Screenshots go to screenshots/hud/ under the folder the test started in.
    ActivatorPromptGLTest()
        : StoryLevelGLTest("prompt-gl-home", "level/story/lever.fhm"),
          shotFolder((std::filesystem::current_path() / "screenshots" / "hud").string()) {}

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }
    std::shared_ptr<TWPlayer::PlayerControl> control() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
    }

    void setPromptEnabled(bool enabled) {
        settings->set("HUD.activatorTooltipEnabled", Setting::SettingValue(enabled ? 1 : 0));
    }

    // The same frame without and with the prompt.
    struct Frames {
        GameScreenshot without, with;
    };
    Frames promptFrames() {
        setPromptEnabled(false);
        GameScreenshot without(*game, view);
        setPromptEnabled(true);
        GameScreenshot with(*game, view);
        return Frames{without, with};
    }

    void walk(SDLKey direction, double untilX) {
        key(direction, true);
        for (int i = 0; i < 300; ++i) {
            const double x = player()->getPosition().x();
            if (direction == SDLK_RIGHT ? x > untilX : x < untilX) break;
            frames(1);
        }
        key(direction, false);
        frames(30);
    }

    // The camera looks at the lever's part of the room in every frame.
    const Math::Vector2 view{480, 240};
    const std::string shotFolder;
};

// The lever stands at (480,80) with its activation area 30 about it; its
// wire runs up from (480,112) to (480,240), then right to the gate. The
// player starts at (160,64).
TEST_F(ActivatorPromptGLTest, ThePromptShowsBesideTheLeverOffItsWireWhileItIsInReach) {
    // Past the level-name banner, so that only the prompt can differ.
    frames(Setting::findSetting("HUD.levelName.fadeDuration").getInt() * 2 / 17 +
           Setting::findSetting("HUD.levelName.duration").getInt() / 17 + 10);
    ASSERT_FALSE(control()->getActivationTarget());
    {
        const Frames away = promptFrames();
        EXPECT_EQ(0, away.with.differingPixels(away.without));
    }

    mouseAt(Input::screenWidth() - 10, Input::screenHeight() / 2);
    walk(SDLK_RIGHT, 410.0);
    std::shared_ptr<TWObject::Activator> lever = control()->getActivationTarget();
    ASSERT_TRUE(lever);
    ASSERT_EQ("Pull the lever", lever->getPrompt());
    for (const bool pulled : {false, true}) {
        SCOPED_TRACE(pulled ? "pulled" : "not pulled");
        if (pulled) {
            key(SDLK_e, true);
            frames(1);
            key(SDLK_e, false);
            frames(30);
            ASSERT_EQ(lever, control()->getActivationTarget());
        }
        const Frames near = promptFrames();
        const long prompt = near.with.differingPixels(near.without);
        EXPECT_GT(prompt, 1000);
        // Beside the lever, right of it (away from the player), level with it.
        EXPECT_GE(near.with.differingPixelsWithin(near.without, 510, 40, 720, 120), prompt * 98 / 100);
        // Nothing on the lever, nothing on its wire.
        EXPECT_EQ(0, near.with.differingPixelsWithin(near.without, 450, 50, 510, 110));
        EXPECT_EQ(0, near.with.differingPixelsWithin(near.without, 472, 104, 488, 248));
        EXPECT_EQ(0, near.with.differingPixelsWithin(near.without, 472, 232, 888, 248));
        std::filesystem::create_directories(shotFolder);
        EXPECT_TRUE(TWGame::Screenshots::writeScreenshot(shotFolder + (pulled ? "/activator-prompt-pulled.bmp"
                                                                               : "/activator-prompt.bmp")));
    }

    walk(SDLK_LEFT, 200.0);
    ASSERT_FALSE(control()->getActivationTarget());
    const Frames left = promptFrames();
    EXPECT_EQ(0, left.with.differingPixels(left.without));
}

}  // namespace
