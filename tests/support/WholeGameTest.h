#pragma once

// The whole game as its entry point starts it, for gl tests that play it:
// in data/ with a scratch home (GameFolderTest), the game's own config.ini,
// the event handler, every layer's object factories registered as main
// registers them, and the application main loop initialised. Frames run the
// game loop; keys go to the input manager as SDL events; a screenshot reads
// the drawn frame back.

#include <GL/glew.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/ObjectFactories.h"
#include "player/PlayerObjectRegistration.h"
#include "signal/SignalFactories.h"
#include "support/GameFolderTest.h"
#include "weapon/effect/StaticCollisionRenderable.h"

class WholeGameTest : public GameFolderTest {
protected:
    explicit WholeGameTest(const std::string& homePrefix) : GameFolderTest(homePrefix) {}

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
    }

    void TearDown() override {
        if (mainLoop) mainLoop->shutdown();
        mainLoop.reset();
        factories.reset();
        events.reset();
        settings.reset();
        GameFolderTest::TearDown();
    }

    // Frames of 17 ms of the game loop (update only; nothing is drawn).
    void frames(int count) {
        for (int i = 0; i < count; ++i) game->update(Project::Timing::Time(17));
    }

    void key(SDLKey symbol, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = symbol;
        Project::Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    // The frame as drawn, RGB rows bottom up. With PROJECT_SCREENSHOT_DIR set
    // it is also written there as name.ppm, for a person to look at.
    std::vector<unsigned char> screenshot(const std::string& name) {
        game->render();
        const int width = Project::Input::screenWidth();
        const int height = Project::Input::screenHeight();
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        const char* folder = std::getenv("PROJECT_SCREENSHOT_DIR");
        FILE* file = folder ? std::fopen((std::string(folder) + "/" + name + ".ppm").c_str(), "wb") : nullptr;
        if (file) {
            std::fprintf(file, "P6\n%d %d\n255\n", width, height);
            for (int row = height - 1; row >= 0; --row) {
                std::fwrite(&pixels[static_cast<size_t>(row) * width * 3], 1, static_cast<size_t>(width) * 3, file);
            }
            std::fclose(file);
        }
        return pixels;
    }

    std::shared_ptr<Project::Setting::SettingManager> settings;
    std::shared_ptr<Project::Event::GlobalEventHandler> events;
    std::shared_ptr<Project::TWMap::ObjectFactoryRegistry> factories;
    std::unique_ptr<Project::TWGame::TWMainLoop> mainLoop;
    Project::TWGame::GameLoop* game = nullptr;
};
