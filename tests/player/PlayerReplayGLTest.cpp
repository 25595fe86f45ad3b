// The real game under a display: a run of the first story level recorded
// from scripted keys and mouse moves, then played back through the F7 prompt,
// ends with the player exactly where the recorded run left them, at the
// recorded frame pacing and at another.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "game/play/GameLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerGameGLTest.h"
#include "support/ReplayFolder.h"

using namespace Project;

namespace {

class PlayerReplayGLTest : public PlayerGameGLTest {
protected:
    PlayerReplayGLTest() : PlayerGameGLTest("player-replay-gl-home") {}

    // Through the main loop's own event handling, as a window event.
    void mainLoopKey(SDLKey symbol, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = symbol;
        mainLoop->handleEvent(event);
    }

    void mouseTo(int x, int y) {
        SDL_Event event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<Uint16>(x);
        event.motion.y = static_cast<Uint16>(y);
        mainLoop->handleEvent(event);
    }

    // Answers the replay prompt with the path, as a player types it.
    void playBackWithF7(const std::string& path) {
        std::istringstream typed(path + "\n");
        std::streambuf* console = std::cin.rdbuf(typed.rdbuf());
        mainLoopKey(SDLK_F7, true);
        mainLoopKey(SDLK_F7, false);
        std::cin.rdbuf(console);
    }
};

TEST_F(PlayerReplayGLTest, APlayedBackRunEndsWhereTheRecordedRunEnded) {
    const int steps = 150;
    const std::string replays = home + "/replays";
    game->setReplayDirectory(replays);
    settings->set("game.replayRecordEnable", Setting::SettingValue(1));
    settings->set("game.replayModeEnable", Setting::SettingValue(1));
    ASSERT_TRUE(TWGame::GlobalLevelManager::getInstance()->startStoryLevel(0));
    ASSERT_TRUE(mainLoop->isInGame());
    ASSERT_EQ(1, game->getReplayMode());

    // Run right, jump twice (a tap and a held jump), turn back while the
    // mouse sweeps across the window.
    for (int step = 0; step < steps; ++step) {
        if (step == 10) key(SDLK_RIGHT, true);
        if (step == 30) key(SDLK_SPACE, true);
        if (step == 32) key(SDLK_SPACE, false);
        if (step == 60) key(SDLK_SPACE, true);
        if (step == 85) key(SDLK_SPACE, false);
        if (step == 95) key(SDLK_RIGHT, false);
        if (step == 100) key(SDLK_LEFT, true);
        if (step == 130) key(SDLK_LEFT, false);
        if (step % 7 == 0) mouseTo(40 + step * 5, 100 + step);
        game->update(Timing::Time(17));
    }
    const Math::Vector2 recordedEnd = player()->getPosition();
    std::shared_ptr<TWPlayer::PlayerControl> control =
        TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
    const bool recordedFacing = control->isFacingRight();
    const Math::Vector2 recordedLook = control->getLookPosition();
    EXPECT_GT(control->getLookReplay().getEvents().size(), 10u);
    control.reset();
    ASSERT_TRUE(game->saveReplay());
    const std::string replay = replayWrittenIn(replays);
    ASSERT_FALSE(replay.empty());

    settings->set("game.replayRecordEnable", Setting::SettingValue(0));
    for (int frameMs : {17, 34}) {
        SCOPED_TRACE(frameMs);
        playBackWithF7(replay);
        ASSERT_EQ(2, game->getReplayMode());
        // The live mouse goes elsewhere; the replay's look positions count.
        mouseTo(700, 500);
        const Math::Vector2 start = player()->getPosition();
        frames(steps / (frameMs / 17), frameMs);
        const Math::Vector2 end = player()->getPosition();
        EXPECT_NE(start, end);
        EXPECT_EQ(recordedEnd.x(), end.x());
        EXPECT_EQ(recordedEnd.y(), end.y());
        control = TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
        EXPECT_EQ(recordedFacing, control->isFacingRight());
        // Placed from the body by the recorded offset, not where the mouse is.
        EXPECT_LT((recordedLook - control->getLookPosition()).length(), 1e-6);
        control.reset();
    }
}

}  // namespace
