// The real game under a display: the story level of torches. The torch by
// the start burns from the first frame and lights its neighbours; their
// flames are drawn and their background lights brighten the wall behind
// them, which "render.drawBGLights" off takes away again. The game's own
// screenshots (F3) are compared. The energy gate before the exit stands
// until the lever lights the row of torches and the fire reaches the sender
// torch at its end; the lever's wire to the row lights when it is pulled.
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
#include "object/zone/EnergyGate.h"
#include "support/GameScreenshot.h"
#include "support/GameProcessTest.h"
#include "support/SavedScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;
using Project::Math::Vector2;

namespace {

const char* const embersPath = "level/story/embers.fhm";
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
                std::make_shared<Event::RequestStartLevelEvent>(embersPath));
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

class EmbersRowGLTest : public StoryLevelGLTest {
protected:
    EmbersRowGLTest() : StoryLevelGLTest("embers-row-gl-home", embersPath) {}
};

// The green pixels of the lever's wire, which runs from the top of the lever
// up to (592,192) and over to the torch it lights.
int leverWireGreen(const GameScreenshot& shot) {
    int green = 0;
    for (double y = 112; y <= 198; y += 1.0) {
        for (double x = 586; x <= (y >= 186 ? 630 : 598); x += 1.0) green += isGreen(shot.at(x, y));
    }
    return green;
}

// The lever stands at (592,80); the row's sender torch at (768,128) has its
// flame about 56 units above it; the gate stands at x 1312.
TEST_F(EmbersRowGLTest, TheLeverLightsTheRowAndTheSenderTorchsFireOpensTheGate) {
    const Vector2 senderFlame(768, 128 + 56);
    const Vector2 view(700, 250);
    frames(30);
    const std::vector<TWObject::EnergyGate*> gates = withBodies<TWObject::EnergyGate>();
    ASSERT_EQ(1u, gates.size());
    EXPECT_TRUE(gates[0]->isOn());
    const GameScreenshot before(*game, view);
    EXPECT_LT(before.at(senderFlame).r, 150);
    EXPECT_EQ(0, leverWireGreen(before));

    // Straight at the exit, the gate stops the player.
    runRightTo(1400.0, 400);
    frames(30);
    EXPECT_LT(playerPosition().x(), 1312.0);
    EXPECT_EQ(0, finished->count);

    // Back at the lever, "e" pulls it: the fire runs along the row.
    key(SDLK_LEFT, true);
    for (int i = 0; i < 400 && playerPosition().x() > 600.0; ++i) frames(1);
    key(SDLK_LEFT, false);
    frames(20);
    mouseOver(Vector2(592, 80));
    frames(2);
    press(SDLK_e);
    frames(60);
    EXPECT_FALSE(gates[0]->isOn());
    const GameScreenshot after(*game, view);
    // The lever's wire lights with it.
    EXPECT_GT(leverWireGreen(after), 20);
    EXPECT_GT(after.at(senderFlame).r, 150);
    EXPECT_GT(after.at(senderFlame).r, after.at(senderFlame).b + 60);

    // And on through the gate to the exit.
    runRightTo(1400.0, 400);
    EXPECT_TRUE(runUntilFinished(300));
}

}  // namespace
