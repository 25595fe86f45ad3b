#pragma once

// A story level of props played through in the real game: the player faces
// the mouse, walks with the keys, picks props up and sets them down with
// "e".

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "game/play/GameDisplay.h"
#include "graphics/opengl/Camera2D.h"
#include "object/Activator.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerState.h"
#include "support/StoryLevelGLTest.h"

class PropLevelGLTest : public StoryLevelGLTest {
protected:
    PropLevelGLTest(const std::string& homePrefix, const std::string& levelPath)
        : StoryLevelGLTest(homePrefix, levelPath) {}

    void SetUp() override {
        StoryLevelGLTest::SetUp();
        if (HasFatalFailure()) return;
        face(SDLK_d);
        frames(30);
    }

    std::shared_ptr<Project::TWPlayer::PlayerControl> control() const {
        return Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl();
    }
    std::int32_t actionState() const {
        return Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerState()->getActionState();
    }
    bool holding() const { return actionState() == Project::TWPlayer::PlayerState::Holding; }

    // The player faces the mouse: the right or the left edge of the window.
    void face(SDLKey direction) {
        const int width = Project::Input::screenWidth();
        mouseAt(direction == SDLK_d ? width * 95 / 100 : width * 5 / 100, Project::Input::screenHeight() / 2);
    }
    // Walks that way, facing it, until the player passes x (or a time-out).
    void walkTo(double x, SDLKey direction) {
        face(direction);
        key(direction, true);
        for (int i = 0; i < 400; ++i) {
            const double at = playerPosition().x();
            if (direction == SDLK_d ? at >= x : at <= x) break;
            frames(1);
        }
        key(direction, false);
        frames(15);
    }

    // "e" on the prop in reach when it is of that class; the prop, held, or
    // null.
    template <typename T>
    std::shared_ptr<T> pickUp() {
        auto prop = std::dynamic_pointer_cast<T>(control()->getActivationTarget());
        if (!prop) return nullptr;
        press(SDLK_e);
        frames(15);
        return holding() ? prop : nullptr;
    }
};
