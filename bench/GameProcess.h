// Shared by the benchmark programs that run the whole game (one program per
// source file, so header only): the process-wide objects main makes.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "game/shell/LevelObjectFactories.h"
#include "level/parser/ObjectFactoryRegistry.h"

namespace Project {
namespace Bench {

// The settings from "config.ini" (run from the data folder), the event
// handler and the level-object factories, made and registered as main does,
// so that a level loads with its objects as the player's does. The user
// directories lie in a temporary folder, so that a run leaves nothing behind.
class GameProcess {
public:
    GameProcess() {
        // One folder per process: two benchmarks run at once must not remove
        // each other's files.
        home = (std::filesystem::temp_directory_path() / ("project-bench-home-" + std::to_string(getpid()))).string();
        std::error_code error;
        std::filesystem::create_directories(home, error);
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        settings->set("file.useDocumentsDirectory", Setting::SettingValue(0));
        settings->set("save.userFileDirectory", Setting::SettingValue(home + "/save"));
        settings->set("file.screenshotDirectory", Setting::SettingValue(home + "/screenshots"));
        settings->set("file.userLevelDirectory", Setting::SettingValue(home + "/levels"));
        settings->set("file.replayDirectory", Setting::SettingValue(home + "/replays"));
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        objectFactories = std::make_shared<TWMap::ObjectFactoryRegistry>();
        TWMap::ObjectFactoryRegistry::setInstance(objectFactories);
        TWGame::registerLevelObjectFactories(*objectFactories);
    }
    ~GameProcess() {
        objectFactories.reset();
        events.reset();
        settings.reset();
        std::error_code error;
        std::filesystem::remove_all(home, error);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // A folder of the run's own, removed with the process objects.
    const std::string& getHome() const { return home; }

private:
    std::string home;
    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<TWMap::ObjectFactoryRegistry> objectFactories;
};

}  // namespace Bench
}  // namespace Project
