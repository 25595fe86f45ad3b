/*
 * Registers the level-object factories of the render, signal, object, player and weapon layers
 * into one registry, in that order, so the level loader can build each kind they add.
 */
#include "game/shell/LevelObjectFactories.h"

#include "effect/StaticCollisionRenderable.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/ObjectFactories.h"
#include "player/PlayerObjectRegistration.h"
#include "signal/SignalFactories.h"
#include "weapon/WeaponFactories.h"

namespace Project {
namespace TWGame {

void registerLevelObjectFactories(TWMap::ObjectFactoryRegistry& registry) {
    TWRender::registerStaticCollisionRenderable(registry);
    TWSignal::registerSignalFactories(registry);
    TWObject::registerObjectFactories(registry);
    TWPlayer::registerPlayerObjects(registry);
    TWWeapon::registerWeaponFactories(registry);
}

}  // namespace TWGame
}  // namespace Project
