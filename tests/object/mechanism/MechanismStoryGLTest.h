#pragma once

// A story level of moving machinery in the real game under a display, with
// what its play-throughs share: the level-end triggers counted, the player
// looking right, key taps, jumps, and the level's objects found by class.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/EventTypes.h"
#include "foundation/input/ScreenSize.h"
#include "object/Activator.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "support/LevelFinishCounter.h"
#include "support/StoryLevelGLTest.h"

class MechanismStoryGLTest : public StoryLevelGLTest {
protected:
    MechanismStoryGLTest(const std::string& homePrefix, const std::string& levelPath)
        : StoryLevelGLTest(homePrefix, levelPath) {}

    void SetUp() override {
        StoryLevelGLTest::SetUp();
        if (HasFatalFailure()) return;
        events->addTriggerObserver(Project::Event::LevelFinishedTrigger, finished);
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

    // Frames until the level has sent its end trigger (at most maxFrames).
    bool runUntilFinished(int maxFrames) {
        for (int i = 0; i < maxFrames && finished->count == 0; ++i) frames(1);
        return finished->count > 0;
    }

    std::shared_ptr<Project::TWObject::Activator> activationTarget() const {
        return Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl()->getActivationTarget();
    }

    std::shared_ptr<LevelFinishCounter> finished = std::make_shared<LevelFinishCounter>();
};
