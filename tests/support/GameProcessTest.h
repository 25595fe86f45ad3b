#pragma once

// What the entry point sets up before it makes the application loop, in
// data/ with a scratch home: the game's own config.ini, the event handler and
// every level object factory the game registers. A test makes its own loop
// on top (or takes GameGLTest's).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "game/shell/LevelObjectFactories.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "support/GameFolderTest.h"

class GameProcessTest : public GameFolderTest {
protected:
    explicit GameProcessTest(const std::string& homePrefix) : GameFolderTest(homePrefix) {}

    void SetUp() override {
        using namespace Project;
        GameFolderTest::SetUp();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        factories = std::make_shared<TWMap::ObjectFactoryRegistry>();
        TWMap::ObjectFactoryRegistry::setInstance(factories);
        TWGame::registerLevelObjectFactories(*factories);
    }

    void TearDown() override {
        factories.reset();
        events.reset();
        settings.reset();
        GameFolderTest::TearDown();
    }

    std::shared_ptr<Project::Setting::SettingManager> settings;
    std::shared_ptr<Project::Event::GlobalEventHandler> events;
    std::shared_ptr<Project::TWMap::ObjectFactoryRegistry> factories;
};
