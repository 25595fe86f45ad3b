// The real game under a display: in the story level laid out for background
// lights, a light by its floating block lights the wall behind and leaves
// the block's shadow dark; with "render.drawBGLights" off the same view has
// no light at all. The game's own screenshots (F3) are compared.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effect/BGLightRenderer.h"
#include "effect/BGLightSource.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/RequestStartLevelEvent.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameDisplay.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "graphics/opengl/Camera2D.h"
#include "support/GameFolderTest.h"
#include "support/SavedScreenshot.h"

using namespace Project;
using Project::Math::Vector2;

namespace {

const char* const levelPath = "level/story/lamplight.fhm";
// The light right of the start, the floating block (320, 240)-(384, 304)
// between it and the point shaded, and a point as far from the light above
// the block.
const Vector2 lampPosition(480, 320);
const double lampRadius = 480;
const Vector2 shaded(220, 200);
const Vector2 open(lampPosition.x() - shaded.distanceTo(lampPosition), 320);

// Starts the level, lights it as its light fixtures will, takes a
// screenshot, switches the background lights off and takes another.
class LampLoop : public TWGame::TWMainLoop {
public:
    void update(const Timing::Time& frameTime) override {
        TWMainLoop::update(frameTime);
        ++frames;
        if (frames == 2) {
            Event::GlobalEventHandler::getInstance()->dispatchEvent(
                std::make_shared<Event::RequestStartLevelEvent>(levelPath));
            started = isInGame();
        }
        if (frames == 3 && isInGame()) {
            lights.emplace_back(new TWRender::BGLightSource());
            lights.back()->setPosition(lampPosition);
            lights.back()->setRadius(lampRadius);
            lights.back()->setBrightness(1.0);
            lightColor = getGameLoop()->getBGLightRenderer().getLightColor();
        }
        if (frames == 8 || frames == 14) {
            cameras.push_back(*getGameLoop()->getDisplay()->getCamera());
            requestGameScreenshot();
        }
        if (frames == 10) {
            Setting::SettingManager::getInstance()->set("render.drawBGLights", Setting::SettingValue(0));
        }
        if (frames == 16 || frames > 600) quit();
    }

    int frames = 0;
    bool started = false;
    OpenGL::Color lightColor;
    std::vector<OpenGL::Camera2D> cameras;
    std::vector<std::unique_ptr<TWRender::BGLightSource>> lights;
};

class BackgroundLightsGLTest : public GameFolderTest {
protected:
    BackgroundLightsGLTest() : GameFolderTest("bglights-gl-home") {}
};

TEST_F(BackgroundLightsGLTest, LightsShowOnTheWallBehindWithTheLevelsShadowsAndGoWhenSwitchedOff) {
    auto settings = std::make_shared<Setting::SettingManager>("config.ini");
    Setting::SettingManager::setInstance(settings);
    auto events = std::make_shared<Event::GlobalEventHandler>();
    Event::GlobalEventHandler::setInstance(events);
    // The level fades in over one frame.
    settings->set("render.screenFadeRate", Setting::SettingValue(1000.0));
    ASSERT_TRUE(settings->get("render.drawBGLights").getBool());
    {
        LampLoop loop;
        loop.run();
        ASSERT_TRUE(loop.started);
        ASSERT_EQ(2u, loop.cameras.size());
        EXPECT_EQ(OpenGL::Color("#e0c8a0ff"), loop.lightColor);

        const std::string shots = home + "/Documents/ClockworkFloors/screenshots/";
        SavedScreenshot lit(shots + "0.bmp");
        SavedScreenshot dark(shots + "1.bmp");
        ASSERT_TRUE(lit.loaded());
        ASSERT_TRUE(dark.loaded());
        ASSERT_EQ(lit.width(), dark.width());
        ASSERT_EQ(lit.height(), dark.height());

        long changed = 0;
        for (int y = 0; y < lit.height(); y += 4) {
            for (int x = 0; x < lit.width(); x += 4) changed += lit.sum(x, y) != dark.sum(x, y);
        }
        EXPECT_GT(changed, lit.width() * lit.height() / 16 / 20);

        const OpenGL::Camera2D& onCamera = loop.cameras[0];
        const OpenGL::Camera2D& offCamera = loop.cameras[1];
        // Bright at the lamp, lit in the open, dark in the block's shadow.
        EXPECT_GT(lit.brightness(onCamera, lampPosition), dark.brightness(offCamera, lampPosition) + 300);
        EXPECT_GT(lit.brightness(onCamera, open), dark.brightness(offCamera, open) + 40);
        EXPECT_NEAR(dark.brightness(offCamera, shaded), lit.brightness(onCamera, shaded), 6);
    }
    events.reset();
    settings.reset();
}

}  // namespace
