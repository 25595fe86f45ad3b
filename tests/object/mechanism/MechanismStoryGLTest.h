#pragma once

// A story level of moving machinery in the real game under a display, with
// what its play-throughs share: the player looking right, jumps, runs to
// the left and the object in reach.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "object/Activator.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "support/StoryLevelGLTest.h"

class MechanismStoryGLTest : public StoryLevelGLTest {
protected:
    MechanismStoryGLTest(const std::string& homePrefix, const std::string& levelPath)
        : StoryLevelGLTest(homePrefix, levelPath) {}

    void SetUp() override {
        StoryLevelGLTest::SetUp();
        if (HasFatalFailure()) return;
        lookRight();
        frames(30);
    }

    void lookRight() { mouseAt(Project::Input::screenWidth() - 10, Project::Input::screenHeight() / 2); }
    void lookLeft() { mouseAt(10, Project::Input::screenHeight() / 2); }

    // A full jump: the key held until the top, then some frames to land.
    void jump() {
        key(SDLK_SPACE, true);
        frames(25);
        key(SDLK_SPACE, false);
        frames(30);
    }

    // Holds the left arrow until the player is at most at x.
    void runLeftTo(double x, int maxFrames) {
        key(SDLK_LEFT, true);
        for (int i = 0; i < maxFrames && playerPosition().x() > x; ++i) frames(1);
        key(SDLK_LEFT, false);
    }

    std::shared_ptr<Project::TWObject::Activator> activationTarget() const {
        return Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl()->getActivationTarget();
    }
};
