#pragma once

// A story level in the real game played with weapons: walking to a point,
// the mouse buttons that aim and fire (pointing comes from the base),
// the activate key, and screenshots written to screenshots/<folder>/ under
// the folder the test started in.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/math/Vector2.h"
#include "game/shell/Screenshots.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "support/StoryLevelGLTest.h"

class WeaponLevelGLTest : public StoryLevelGLTest {
protected:
    WeaponLevelGLTest(const std::string& homePrefix, const std::string& levelPath, const std::string& shotSubfolder)
        : StoryLevelGLTest(homePrefix, levelPath),
          shotFolder((std::filesystem::current_path() / "screenshots" / shotSubfolder).string()) {}

    Project::TWPlayer::GlobalPlayerManager& player() const {
        return *Project::TWPlayer::GlobalPlayerManager::getInstance();
    }
    Project::Math::Vector2 position() const { return player().getPlayerPhysicsObject()->getPosition(); }

    void button(Uint8 which, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = which;
        Project::Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    // Holds the arrow key until the player is past x (at most 400 frames),
    // then lets go and lets the player come to rest.
    void walk(SDLKey direction, double untilX) {
        key(direction, true);
        for (int i = 0; i < 400; ++i) {
            const double x = position().x();
            if (direction == SDLK_RIGHT ? x > untilX : x < untilX) break;
            frames(1);
        }
        key(direction, false);
        frames(20);
    }

    // A tap of the activate key.
    void activate() {
        key(SDLK_e, true);
        frames(1);
        key(SDLK_e, false);
    }

    // Aims at a world point (the right button toggles the aim: it is
    // pressed only when the player is not aiming yet), then fires with the
    // left button (secondary: with the secondary fire key); the player goes
    // on aiming. check runs while the aim is held, before the shot.
    template <typename Check>
    void aimAndFire(const Project::Math::Vector2& spot, bool secondary, Check check) {
        if (player().getPlayerState()->getActionState() != Project::TWPlayer::PlayerState::AimingWeapon) {
            button(SDL_BUTTON_RIGHT, true);
            frames(1);
            button(SDL_BUTTON_RIGHT, false);
        }
        frames(40);
        // The camera leans towards where the player aims: point again.
        pointAt(spot);
        check();
        if (secondary) {
            key(SDLK_q, true);
            frames(1);
            key(SDLK_q, false);
        } else {
            button(SDL_BUTTON_LEFT, true);
            frames(1);
            button(SDL_BUTTON_LEFT, false);
        }
        frames(5);
    }

    void shoot(const std::string& name) {
        game->render();
        std::filesystem::create_directories(shotFolder);
        EXPECT_TRUE(Project::TWGame::Screenshots::writeScreenshot(shotFolder + "/" + name + ".bmp")) << name;
    }

    const std::string shotFolder;
};
