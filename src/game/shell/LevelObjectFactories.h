#pragma once

namespace Project {
namespace TWMap {
class ObjectFactoryRegistry;
}  // namespace TWMap

namespace TWGame {

// Lets the level loader make every kind of level object the game has: each
// higher layer adds its categories. The game layer is the one that sees
// them all, so the entry point and the whole-game tests register through
// this one function and build levels alike.
void registerLevelObjectFactories(TWMap::ObjectFactoryRegistry& registry);

}  // namespace TWGame
}  // namespace Project
