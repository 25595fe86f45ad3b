#include <memory>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "game/shell/TWMainLoop.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/ObjectFactories.h"
#include "signal/SignalFactories.h"
#include "weapon/effect/StaticCollisionRenderable.h"

// The program takes no arguments: everything it needs comes from
// "config.ini" in the working directory.
int main(int, char**) {
    using namespace Project;

    std::shared_ptr<Setting::SettingManager> settings = std::make_shared<Setting::SettingManager>("config.ini");
    Setting::SettingManager::setInstance(settings);
    std::shared_ptr<Event::GlobalEventHandler> events = std::make_shared<Event::GlobalEventHandler>();
    Event::GlobalEventHandler::setInstance(events);

    // The level parser creates level objects through the factories that the
    // game's higher layers register here; the entry point is the one place
    // that sees them all.
    std::shared_ptr<TWMap::ObjectFactoryRegistry> objectFactories = std::make_shared<TWMap::ObjectFactoryRegistry>();
    TWMap::ObjectFactoryRegistry::setInstance(objectFactories);
    TWRender::registerStaticCollisionRenderable(*objectFactories);
    TWSignal::registerSignalFactories(*objectFactories);
    TWObject::registerObjectFactories(*objectFactories);

    {
        TWGame::TWMainLoop mainLoop;
        mainLoop.run();
    }

    objectFactories.reset();
    events.reset();
    settings.reset();
    return 0;
}
