/*
 * Builds the player's parts and puts them into a world. The constructor makes the audio, the
 * animation resources and the script target once, registers the script target, and then makes a
 * first set of per-level parts through createPlayerParts. spawnPlayer adds whatever set the
 * members hold at that moment, so a level gets parts of its own only if createPlayerParts runs
 * before its spawn; otherwise the previous set is added again.
 */
#include "player/GlobalPlayerManager.h"

#include "gameworld/GameWorld.h"
#include "player/PlayerAnimResources.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerAudio.h"
#include "player/PlayerControl.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerScriptTarget.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"

namespace Project {
namespace TWPlayer {

GlobalPlayerManager::GlobalPlayerManager()
    : audio(std::make_shared<PlayerAudio>()),
      animResources(std::make_shared<PlayerAnimResources>()),
      scriptTarget(std::make_shared<PlayerScriptTarget>()) {
    // Registered before any part exists; later calls to createPlayerParts never replace the script
    // target.
    TWObject::ScriptedPlayer::setInstance(scriptTarget);
    createPlayerParts();
}

GlobalPlayerManager::~GlobalPlayerManager() {}

void GlobalPlayerManager::createPlayerParts() {
    control = std::make_shared<PlayerControl>();
    physicsObject = std::make_shared<PlayerPhysicsObject>();
    holdObject = std::make_shared<PlayerHoldObject>();
    // Every new hold object is registered as the hands at once, even before it is in a world, so
    // the props never reach a hold object that has been replaced.
    TWObject::PlayerHands::setInstance(holdObject);
    animState = std::make_shared<PlayerAnimState>();
    actionState = std::make_shared<PlayerState>();
    weaponState = std::make_shared<PlayerWeaponState>();
}

void GlobalPlayerManager::spawnPlayer(World::GameWorld& world) {
    world.addObject(control, false);
    world.addObject(actionState, false);
    world.addObject(audio, false);
    world.addObject(physicsObject, false);
    // The body is placed once the physics object has been added, before the remaining parts join
    // the world.
    physicsObject->setPosition(world.getMarker("playerStart"));
    world.addObject(holdObject, false);
    world.addObject(animState, false);
    world.addObject(weaponState, false);
    // The tables are looked up after all parts are in the world, at every spawn rather than once.
    animResources->loadPoses();
    animResources->loadAnimations();
}

}  // namespace TWPlayer
}  // namespace Project
