#pragma once

namespace Project {
namespace TWMap {
class ObjectFactoryRegistry;
}  // namespace TWMap

namespace TWPlayer {

// What the level loader needs of the player: the player's physics object,
// which links to the player start reach. The entry point calls it once.
void registerPlayerObjects(TWMap::ObjectFactoryRegistry& registry);

}  // namespace TWPlayer
}  // namespace Project
