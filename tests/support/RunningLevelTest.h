#pragma once

// A test of one level in the real game under a display: the game's own data,
// every layer's factories registered as the entry point does, the level
// loaded and started, frames of one world step each, and key presses as the
// player makes them.

#include <SDL.h>

#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/ObjectFactories.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerObjectRegistration.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/SignalFactories.h"
#include "support/GameFolderTest.h"
#include "weapon/effect/StaticCollisionRenderable.h"

class RunningLevelTest : public GameFolderTest {
protected:
    RunningLevelTest(const std::string& homePrefix, const std::string& levelPath)
        : GameFolderTest(homePrefix), levelPath(levelPath) {}

    void SetUp() override {
        using namespace Project;
        GameFolderTest::SetUp();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        factories = std::make_shared<TWMap::ObjectFactoryRegistry>();
        TWMap::ObjectFactoryRegistry::setInstance(factories);
        TWRender::registerStaticCollisionRenderable(*factories);
        TWSignal::registerSignalFactories(*factories);
        TWObject::registerObjectFactories(*factories);
        TWPlayer::registerPlayerObjects(*factories);
        mainLoop.reset(new TWGame::TWMainLoop());
        ASSERT_TRUE(mainLoop->initialize());
        game = mainLoop->getGameLoop().get();
        ASSERT_TRUE(game->loadLevel(levelPath));
        game->start();
    }

    void TearDown() override {
        if (mainLoop) mainLoop->shutdown();
        mainLoop.reset();
        factories.reset();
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

    Project::Math::Vector2 playerPosition() const {
        return Project::TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject()->getPosition();
    }

    // Holds the right arrow until the player is at least at x (at most
    // maxFrames frames), then lets go.
    void runRightTo(double x, int maxFrames) {
        key(SDLK_RIGHT, true);
        for (int i = 0; i < maxFrames && playerPosition().x() < x; ++i) frames(1);
        key(SDLK_RIGHT, false);
    }

    std::shared_ptr<Project::Setting::SettingManager> settings;
    std::shared_ptr<Project::Event::GlobalEventHandler> events;
    std::shared_ptr<Project::TWMap::ObjectFactoryRegistry> factories;
    std::unique_ptr<Project::TWGame::TWMainLoop> mainLoop;
    Project::TWGame::GameLoop* game = nullptr;

private:
    std::string levelPath;
};
