#pragma once

// A story level in the real game under a display, started as the entry
// point starts the game, then loaded and running.

#include <string>

#include "gameworld/GameWorld.h"
#include "support/GameGLTest.h"

class StoryLevelGLTest : public GameGLTest {
protected:
    // levelPath is relative to data/.
    StoryLevelGLTest(const std::string& homePrefix, const std::string& levelPath)
        : GameGLTest(homePrefix), levelPath(levelPath) {}

    void SetUp() override {
        GameGLTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(game->loadLevel(levelPath));
        game->start();
    }

    // Frames until the world has run that many steps.
    void runToStep(int steps) {
        while (static_cast<int>(game->getWorld()->getTime().getMilliseconds()) < steps * 17) frames(1);
    }

    std::string levelPath;
};
