#pragma once

// A story level in the real game under a display, started as the entry
// point starts the game: the game's own config.ini, the level object
// factories the entry point registers, the application loop, then the level
// loaded and running. The test drives it frame by frame with key and mouse
// events.

#include <SDL.h>

#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "gameworld/GameWorld.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/ObjectFactories.h"
#include "signal/SignalFactories.h"
#include "support/GameFolderTest.h"
#include "weapon/effect/StaticCollisionRenderable.h"

class StoryLevelGLTest : public GameFolderTest {
protected:
    // levelPath is relative to data/.
    StoryLevelGLTest(const std::string& homePrefix, const std::string& levelPath)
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

    // Frames of one world step each.
    void frames(int count) {
        for (int i = 0; i < count; ++i) game->update(Project::Timing::Time(17));
    }

    // Frames until the world has run that many steps.
    void runToStep(int steps) {
        while (static_cast<int>(game->getWorld()->getTime().getMilliseconds()) < steps * 17) frames(1);
    }

    void key(SDLKey symbol, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = symbol;
        Project::Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    // The mouse at a point of the window, in pixels from the top left.
    void mouseAt(int x, int y) {
        SDL_Event event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<Uint16>(x);
        event.motion.y = static_cast<Uint16>(y);
        Project::Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    std::string levelPath;
    std::shared_ptr<Project::Setting::SettingManager> settings;
    std::shared_ptr<Project::Event::GlobalEventHandler> events;
    std::shared_ptr<Project::TWMap::ObjectFactoryRegistry> factories;
    std::unique_ptr<Project::TWGame::TWMainLoop> mainLoop;
    Project::TWGame::GameLoop* game = nullptr;
};
