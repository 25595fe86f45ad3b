#include "player/PlayerObjectRegistration.h"

#include "level/parser/ObjectFactoryRegistry.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"

namespace Project {
namespace TWPlayer {

void registerPlayerObjects(TWMap::ObjectFactoryRegistry& registry) {
    registry.setPlayerObjectSource([]() -> std::shared_ptr<World::WorldObject> {
        GlobalPlayerManager* manager = GlobalPlayerManager::getInstance();
        return manager ? manager->getPlayerPhysicsObject() : std::shared_ptr<PlayerPhysicsObject>();
    });
}

}  // namespace TWPlayer
}  // namespace Project
