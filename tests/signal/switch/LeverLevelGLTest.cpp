// The story level "Lever" in the real game under a display: the player runs
// to the lever, pulls it with the activate key, the lever's symbol and the
// lamp at the end of its wire light up, and the energy gate before the exit
// goes out. A key tapped faster than a frame (its press and release reach
// the game back to back, as from xdotool or a quick finger) still pulls the
// lever and jumps, and the replay recorded meanwhile plays the same taps back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "game/play/GameLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/LevelOutline.h"
#include "object/Activator.h"
#include "object/zone/EnergyGate.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/switch/Switch.h"
#include "support/GameScreenshot.h"
#include "support/ReplayFolder.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class LeverLevelGLTest : public StoryLevelGLTest {
protected:
    LeverLevelGLTest() : StoryLevelGLTest("lever-gl-home", "level/story/lever.fhm") {}

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }
    std::shared_ptr<TWPlayer::PlayerControl> control() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
    }
    std::shared_ptr<TWObject::Switch> lever() const {
        return std::dynamic_pointer_cast<TWObject::Switch>(control()->getActivationTarget());
    }

    // A key pressed and released in the same pass of the main loop: both
    // events arrive before the next frame runs.
    void tapBackToBack(SDLKey symbol) {
        for (bool down : {true, false}) {
            SDL_Event event = {};
            event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.keysym.sym = symbol;
            mainLoop->handleEvent(event);
        }
    }
};

// The lever stands at (480,80), its wire runs up from it and over to the
// lamp at (832,272) beside the gate.
TEST_F(LeverLevelGLTest, ThePlayerPullsTheLeverTheLampLightsAndTheGateGoesOut) {
    const Math::Vector2 view(656, 200);
    frames(30);
    const GameScreenshot before(*game, view);
    EXPECT_FALSE(isGreen(before.at(832, 272)));
    EXPECT_FALSE(control()->getActivationTarget());
    const std::vector<TWObject::EnergyGate*> gates = withBodies<TWObject::EnergyGate>();
    ASSERT_EQ(1u, gates.size());
    EXPECT_TRUE(gates[0]->isOn());

    // Looking right, run right until the lever is within reach, then stand.
    mouseAt(Input::screenWidth() - 10, Input::screenHeight() / 2);
    key(SDLK_RIGHT, true);
    for (int i = 0; i < 200 && player()->getPosition().x() < 410.0; ++i) frames(1);
    key(SDLK_RIGHT, false);
    frames(30);
    ASSERT_GT(player()->getPosition().x(), 400.0);
    ASSERT_LT(player()->getPosition().x(), 470.0);
    std::shared_ptr<TWObject::Activator> lever = control()->getActivationTarget();
    ASSERT_TRUE(lever);
    EXPECT_EQ("Pull the lever", lever->getPrompt());
    std::shared_ptr<TWObject::Switch> leverSwitch = std::dynamic_pointer_cast<TWObject::Switch>(lever);
    ASSERT_TRUE(leverSwitch);
    EXPECT_FALSE(leverSwitch->isOn());

    // The activate key, "e" in the default mapping.
    key(SDLK_e, true);
    frames(1);
    key(SDLK_e, false);
    frames(10);
    EXPECT_TRUE(leverSwitch->isOn());
    EXPECT_FALSE(gates[0]->isOn());
    const GameScreenshot after(*game, view);
    EXPECT_TRUE(isGreen(after.at(832, 272)));
    // The lever's symbol and rim light in green; the wire's dots too.
    int greenAtLever = 0;
    for (int dx = -16; dx <= 16; dx += 2) {
        for (int dy = -16; dy <= 16; dy += 2) greenAtLever += isGreen(after.at(480 + dx, 80 + dy));
    }
    EXPECT_GT(greenAtLever, 5);
    EXPECT_GT(after.differingPixels(before), 500);
}

}  // namespace

namespace {

TEST_F(LeverLevelGLTest, ATapFasterThanAFramePullsTheLeverAndJumpsAndItsReplayAgrees) {
    const std::string replays = home + "/replays";
    game->setReplayDirectory(replays);
    settings->set("game.replayRecordEnable", Setting::SettingValue(1));
    // Started as a player starts it, so that the replay names this level.
    TWGame::LevelOutline outline(0);
    outline.path = "level/story/lever.fhm";
    outline.name = "Lever";
    TWGame::GlobalLevelManager::getInstance()->startCustomLevel(outline);
    ASSERT_EQ(outline.path, game->getMapPath());
    ASSERT_EQ(TWGame::GameLoop::recordingReplay, game->getReplayMode());

    // Every frame of the run is counted, so that the playback runs as many.
    int frameCount = 0;
    auto frame = [&] {
        frames(1);
        ++frameCount;
    };
    mouseAt(Input::screenWidth() - 10, Input::screenHeight() / 2);
    key(SDLK_RIGHT, true);
    for (int i = 0; i < 200 && player()->getPosition().x() < 410.0; ++i) frame();
    key(SDLK_RIGHT, false);
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_TRUE(lever());
    EXPECT_FALSE(lever()->isOn());

    tapBackToBack(SDLK_e);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(lever()->isOn());

    const double ground = player()->getPosition().y();
    tapBackToBack(SDLK_SPACE);
    double highest = ground;
    for (int i = 0; i < 40; ++i) {
        frame();
        highest = std::max(highest, player()->getPosition().y());
    }
    EXPECT_GT(highest, ground + 16.0);
    const Math::Vector2 recordedEnd = player()->getPosition();

    ASSERT_TRUE(game->saveReplay());
    const std::string replay = replayWrittenIn(replays);
    ASSERT_FALSE(replay.empty());
    settings->set("game.replayRecordEnable", Setting::SettingValue(0));
    mainLoop->startReplay(replay);
    ASSERT_EQ(TWGame::GameLoop::playingReplay, game->getReplayMode());
    std::shared_ptr<TWObject::Switch> leverSwitch;
    double playedHighest = 0.0;
    for (int i = 0; i < frameCount; ++i) {
        frames(1);
        if (!leverSwitch) leverSwitch = lever();
        playedHighest = std::max(playedHighest, player()->getPosition().y());
    }
    ASSERT_TRUE(leverSwitch);
    EXPECT_TRUE(leverSwitch->isOn());
    EXPECT_DOUBLE_EQ(highest, playedHighest);
    EXPECT_EQ(recordedEnd.x(), player()->getPosition().x());
    EXPECT_EQ(recordedEnd.y(), player()->getPosition().y());
}

}  // namespace
