#pragma once

// The game as the player starts it, in data/ with a scratch home, for the
// player's tests under a display: frames of the game loop, keys and the
// mouse given as SDL events, and the drawn frame read back.

#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"
#include "support/GameFolderTest.h"

class PlayerGameGLTest : public GameFolderTest {
protected:
    explicit PlayerGameGLTest(const std::string& homePrefix) : GameFolderTest(homePrefix) {}

    void SetUp() override {
        GameFolderTest::SetUp();
        settings = std::make_shared<Project::Setting::SettingManager>("config.ini");
        Project::Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Project::Event::GlobalEventHandler>();
        Project::Event::GlobalEventHandler::setInstance(events);
        mainLoop.reset(new Project::TWGame::TWMainLoop());
        ASSERT_TRUE(mainLoop->initialize());
        game = mainLoop->getGameLoop().get();
    }

    void TearDown() override {
        if (mainLoop) mainLoop->shutdown();
        mainLoop.reset();
        events.reset();
        settings.reset();
        GameFolderTest::TearDown();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) game->update(Project::Timing::Time(17));
    }

    void key(SDLKey symbol, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = symbol;
        Project::Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    // The mouse at a fraction of the window's width, at mid height.
    void mouse(double fraction) {
        SDL_Event event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<Uint16>(Project::Input::screenWidth() * fraction);
        event.motion.y = static_cast<Uint16>(Project::Input::screenHeight() / 2);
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

    std::shared_ptr<Project::Setting::SettingManager> settings;
    std::shared_ptr<Project::Event::GlobalEventHandler> events;
    std::unique_ptr<Project::TWGame::TWMainLoop> mainLoop;
    Project::TWGame::GameLoop* game = nullptr;
};
