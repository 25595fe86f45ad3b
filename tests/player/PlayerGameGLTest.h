#pragma once

// The game as the player starts it, for the player's tests under a display:
// the mouse across the window, the player's body, and the drawn frame read
// back.

#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/ScreenSize.h"
#include "game/play/GameDisplay.h"
#include "graphics/opengl/Camera2D.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerPhysicsObject.h"
#include "support/GameGLTest.h"

class PlayerGameGLTest : public GameGLTest {
protected:
    explicit PlayerGameGLTest(const std::string& homePrefix) : GameGLTest(homePrefix) {}

    // The mouse at a fraction of the window's width, at mid height.
    void mouse(double fraction) {
        SDL_Event event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<Uint16>(Project::Input::screenWidth() * fraction);
        event.motion.y = static_cast<Uint16>(Project::Input::screenHeight() / 2);
        Project::Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    // The mouse over a world point, through the camera as it is now.
    void mouseOver(const Project::Math::Vector2& point) {
        const Project::Math::Vector2 view = game->getDisplay()->getCamera()->worldToView(point);
        mouseAt(static_cast<int>(view.x() * Project::Input::screenWidth()),
                static_cast<int>((1.0 - view.y()) * Project::Input::screenHeight()));
    }

    // Points the mouse at a world point until the player looks there: the
    // camera leans toward where the player aims, so the pointing is repeated
    // until it holds.
    void pointAt(const Project::Math::Vector2& target) {
        for (int i = 0; i < 20; ++i) {
            mouseOver(target);
            frames(2);
            const Project::Math::Vector2 look =
                Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl()->getLookPosition();
            if ((look - target).length() < 2.0) return;
        }
    }

    // The left mouse button (the fire button of the default mapping).
    void leftButton(bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        Project::Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    std::shared_ptr<Project::TWPlayer::PlayerPhysicsObject> player() const {
        return Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }

    // The frame as drawn, RGB rows bottom up.
    std::vector<unsigned char> screenshot() {
        game->render();
        const int width = Project::Input::screenWidth();
        const int height = Project::Input::screenHeight();
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
};
