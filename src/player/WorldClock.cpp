/*
 * Reads the running game world's clock, or a default-constructed time while no world instance
 * exists.
 */
#include "player/WorldClock.h"

#include "gameworld/GameWorld.h"

namespace Project {
namespace TWPlayer {

Timing::Time worldTimeNow() {
    const World::GameWorld* world = World::GameWorld::getInstance();
    return world ? world->getTime() : Timing::Time();
}

}  // namespace TWPlayer
}  // namespace Project
