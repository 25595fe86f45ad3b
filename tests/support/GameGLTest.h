#pragma once

// The game as the entry point starts it, in data/ with a scratch home, under
// a display: the set-up of GameProcessTest and the application loop
// initialized. The test drives the game loop frame by frame with key and
// mouse events.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/input/GlobalInputManager.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerWeaponState.h"
#include "support/GameProcessTest.h"

class GameGLTest : public GameProcessTest {
protected:
    explicit GameGLTest(const std::string& homePrefix) : GameProcessTest(homePrefix) {}

    void SetUp() override {
        using namespace Project;
        GameProcessTest::SetUp();
        mainLoop.reset(new TWGame::TWMainLoop());
        ASSERT_TRUE(mainLoop->initialize());
        game = mainLoop->getGameLoop().get();
    }

    void TearDown() override {
        if (mainLoop) mainLoop->shutdown();
        mainLoop.reset();
        GameProcessTest::TearDown();
    }

    // Frames of the given length, each as the main loop runs the game.
    void frames(int count, int milliseconds = 17) {
        for (int i = 0; i < count; ++i) game->update(Project::Timing::Time(milliseconds));
    }

    void key(SDLKey symbol, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = symbol;
        Project::Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    // A tap of the key: down for one frame, then up for one.
    void press(SDLKey symbol) {
        key(symbol, true);
        frames(1);
        key(symbol, false);
        frames(1);
    }

    // The mouse at a point of the window, in pixels from the top left.
    void mouseAt(int x, int y) {
        SDL_Event event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<Uint16>(x);
        event.motion.y = static_cast<Uint16>(y);
        Project::Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    // Walks the player to the weapon stand standing at x (world units),
    // presses the activate key and waits for the weapon to be in hand; false
    // when none came.
    bool takeWeaponFromStand(double x) {
        using Project::TWPlayer::GlobalPlayerManager;
        GlobalPlayerManager& player = *GlobalPlayerManager::getInstance();
        const double from = player.getPlayerPhysicsObject()->getPosition().x();
        const SDLKey direction = x > from ? SDLK_RIGHT : SDLK_LEFT;
        // Let go a little early: the player slides on to a stop.
        key(direction, true);
        for (int i = 0; i < 400 && std::fabs(player.getPlayerPhysicsObject()->getPosition().x() - x) > 20.0; ++i) {
            frames(1);
        }
        key(direction, false);
        frames(20);
        key(SDLK_e, true);
        frames(1);
        key(SDLK_e, false);
        for (int i = 0; i < 200 && !player.getPlayerWeaponState()->getActiveWeapon(); ++i) frames(1);
        frames(30);
        return player.getPlayerWeaponState()->getActiveWeapon() != nullptr;
    }

    std::unique_ptr<Project::TWGame::TWMainLoop> mainLoop;
    Project::TWGame::GameLoop* game = nullptr;
};
