// The real game under a display: the story level of torches. The torch by
// the start burns from the first frame and lights its neighbours; their
// flames are drawn and their background lights brighten the wall behind
// them, which "render.drawBGLights" off takes away again. The game's own
// screenshots (F3) are compared.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameDisplay.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "graphics/opengl/Camera2D.h"
#include "support/GameProcessTest.h"
#include "support/SavedScreenshot.h"

using namespace Project;
using Project::Math::Vector2;

namespace {

const char* const levelPath = "level/story/embers.fhm";
// Torch 31 of the level (lit by its neighbour in the first step): its flame
// stands on the cup of its bracket, about 53 units above the torch.
const Vector2 flame(256, 128 + 56);
// The back wall between the three torches and the pillar, within their
// lights' reach and clear of their sprites.
const Vector2 wall(360, 300);

class EmbersLoop : public TWGame::TWMainLoop {
public:
    void update(const Timing::Time& frameTime) override {
        TWMainLoop::update(frameTime);
        ++frames;
        if (frames == 2) {
            Event::GlobalEventHandler::getInstance()->dispatchEvent(
                std::make_shared<Event::RequestStartLevelEvent>(levelPath));
            started = isInGame();
        }
        if (frames == 20 || frames == 26) {
            cameras.push_back(*getGameLoop()->getDisplay()->getCamera());
            requestGameScreenshot();
        }
        if (frames == 22) {
            Setting::SettingManager::getInstance()->set("render.drawBGLights", Setting::SettingValue(0));
        }
        if (frames == 28 || frames > 600) quit();
    }

    int frames = 0;
    bool started = false;
    std::vector<OpenGL::Camera2D> cameras;
};

class EmbersLevelGLTest : public GameProcessTest {
protected:
    EmbersLevelGLTest() : GameProcessTest("embers-gl-home") {}
};

TEST_F(EmbersLevelGLTest, FlamesAreDrawnAndLightTheWallBehindThem) {
    settings->set("render.screenFadeRate", Setting::SettingValue(1000.0));
    ASSERT_TRUE(settings->get("render.drawBGLights").getBool());
    EmbersLoop loop;
    loop.run();
    ASSERT_TRUE(loop.started);
    ASSERT_EQ(2u, loop.cameras.size());

    const std::string shots = home + "/Documents/ClockworkFloors/screenshots/";
    SavedScreenshot lit(shots + "0.bmp");
    SavedScreenshot dark(shots + "1.bmp");
    ASSERT_TRUE(lit.loaded());
    ASSERT_TRUE(dark.loaded());

    // The flame: bright and warm, with or without background lights.
    for (const SavedScreenshot* shot : {&lit, &dark}) {
        int c[3];
        shot->rgb(shot == &lit ? loop.cameras[0] : loop.cameras[1], flame, c);
        EXPECT_GT(c[0], 150);
        EXPECT_GT(c[0], c[2] + 60);
    }
    // The wall behind: lit only while background lights are drawn.
    EXPECT_GT(lit.brightness(loop.cameras[0], wall), dark.brightness(loop.cameras[1], wall) + 40);
}

}  // namespace
