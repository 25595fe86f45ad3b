#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "game/shell/LevelObjectFactories.h"
#include "game/shell/TWMainLoop.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "platform/DataFolder.h"

namespace {

// A start that fails says why on stderr, in one line, and exits with 1.
int cannotStart(const std::string& why) {
    std::cerr << "game: cannot start: " << why << std::endl;
    return 1;
}

}  // namespace

// The program takes no arguments: everything it needs comes from
// "config.ini" in its data folder, which becomes the working directory (see
// Platform::findDataFolder for where it is looked for).
int main(int, char**) {
    using namespace Project;

    std::error_code error;
    const std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    std::string dataFolder;
    if (!Platform::findDataFolder(error ? std::string() : workingDirectory.string(), Platform::executablePath(),
                                  dataFolder)) {
        return cannotStart("no \"config.ini\" in the working directory, nor in a \"data\" folder beside the game");
    }
    std::filesystem::current_path(dataFolder, error);
    if (error) return cannotStart("the data folder \"" + dataFolder + "\" cannot be entered: " + error.message());

    std::shared_ptr<Setting::SettingManager> settings = std::make_shared<Setting::SettingManager>("config.ini");
    Setting::SettingManager::setInstance(settings);
    std::shared_ptr<Event::GlobalEventHandler> events = std::make_shared<Event::GlobalEventHandler>();
    Event::GlobalEventHandler::setInstance(events);

    // The level parser creates level objects through the factories that the
    // game's higher layers register.
    std::shared_ptr<TWMap::ObjectFactoryRegistry> objectFactories = std::make_shared<TWMap::ObjectFactoryRegistry>();
    TWMap::ObjectFactoryRegistry::setInstance(objectFactories);
    TWGame::registerLevelObjectFactories(*objectFactories);

    bool ran = false;
    std::string failure;
    {
        TWGame::TWMainLoop mainLoop;
        ran = mainLoop.run();
        failure = mainLoop.getStartupFailure();
    }

    objectFactories.reset();
    events.reset();
    settings.reset();
    if (!ran) return cannotStart(failure.empty() ? std::string("the start-up failed") : failure);
    return 0;
}
