/*
 * Hands the level loader a callback that returns the player's physics object current when it is
 * called, not when it was registered.
 */
#include "player/PlayerObjectRegistration.h"

#include "level/parser/ObjectFactoryRegistry.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"

namespace Project {
namespace TWPlayer {

void registerPlayerObjects(TWMap::ObjectFactoryRegistry& registry) {
    registry.setPlayerObjectSource([]() -> std::shared_ptr<World::WorldObject> {
        return currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
    });
}

}  // namespace TWPlayer
}  // namespace Project
