#pragma once

// The game as the player starts it, for the player's tests under a display:
// in data/ with a scratch home, the settings and event handler registered,
// the main loop initialised. Keys and mouse moves go through the main loop's
// own event handling.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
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

    // Frames of the given length, each as the main loop runs the game.
    void frames(int count, int milliseconds = 17) {
        for (int i = 0; i < count; ++i) game->update(Project::Timing::Time(milliseconds));
    }

    void key(SDLKey symbol, bool down) {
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

    std::shared_ptr<Project::TWPlayer::PlayerPhysicsObject> player() const {
        return Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }

    std::shared_ptr<Project::Setting::SettingManager> settings;
    std::shared_ptr<Project::Event::GlobalEventHandler> events;
    std::unique_ptr<Project::TWGame::TWMainLoop> mainLoop;
    Project::TWGame::GameLoop* game = nullptr;
};
