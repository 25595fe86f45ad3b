#include <memory>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "game/shell/TWMainLoop.h"

// The program takes no arguments: everything it needs comes from
// "config.ini" in the working directory.
int main(int, char**) {
    using namespace Project;

    std::shared_ptr<Setting::SettingManager> settings = std::make_shared<Setting::SettingManager>("config.ini");
    Setting::SettingManager::setInstance(settings);
    std::shared_ptr<Event::GlobalEventHandler> events = std::make_shared<Event::GlobalEventHandler>();
    Event::GlobalEventHandler::setInstance(events);

    {
        TWGame::TWMainLoop mainLoop;
        mainLoop.run();
    }

    events.reset();
    settings.reset();
    return 0;
}
