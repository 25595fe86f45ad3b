#pragma once

#include <memory>

#include "foundation/misc/Singleton.h"

namespace Project {
namespace World {
class GameWorld;
}  // namespace World

namespace TWPlayer {

class PlayerAnimResources;
class PlayerAnimState;
class PlayerAudio;
class PlayerControl;
class PlayerHoldObject;
class PlayerPhysicsObject;
class PlayerScriptTarget;
class PlayerState;
class PlayerWeaponState;

// The only owner of the player character, which is not one object but a
// set of cooperating parts, each a world object with its own update phases.
// It builds fresh per-level parts at every level load (so nothing of one
// level's player carries into the next), puts them into the world at the
// spawn and places the body at the level's start. The audio and the
// animation resources are built once and kept for the whole run.
//
// The world holds the parts only weakly; the getters hand out shared copies
// for the length of a call. Parts keep no references to one another: each
// fetches what it needs through these getters when it needs it.
//
// The levels' objects reach the player through two narrow interfaces that
// the manager registers: the current hold object as the props' player
// hands, and a script target that the finish zones and the scripted
// triggers drive.
//
// The game loop owns it and registers it as the singleton.
class GlobalPlayerManager : public Misc::Singleton<GlobalPlayerManager> {
public:
    // Builds the audio, the animation resources and a first set of parts.
    GlobalPlayerManager();
    ~GlobalPlayerManager() override;

    GlobalPlayerManager(const GlobalPlayerManager&) = delete;
    GlobalPlayerManager& operator=(const GlobalPlayerManager&) = delete;

    // New control, physics object, hold object, animation state, action
    // state and weapon state, in no world yet; the new hold object becomes
    // the player's hands.
    void createPlayerParts();
    // Adds the parts to the world (control, action state, audio, physics
    // object, hold object, animation state, weapon state: the order in which
    // they then run within a phase), puts the body at the marker
    // "playerStart" (the origin without one) and loads the animation
    // resources again.
    void spawnPlayer(World::GameWorld& world);

    std::shared_ptr<PlayerControl> getPlayerControl() const { return control; }
    std::shared_ptr<PlayerPhysicsObject> getPlayerPhysicsObject() const { return physicsObject; }
    std::shared_ptr<PlayerAudio> getPlayerAudio() const { return audio; }
    std::shared_ptr<PlayerHoldObject> getPlayerHoldObject() const { return holdObject; }
    std::shared_ptr<PlayerAnimState> getPlayerAnimState() const { return animState; }
    std::shared_ptr<PlayerState> getPlayerState() const { return actionState; }
    std::shared_ptr<PlayerWeaponState> getPlayerWeaponState() const { return weaponState; }
    std::shared_ptr<PlayerAnimResources> getPlayerAnimResources() const { return animResources; }

private:
    // Released in reverse order.
    std::shared_ptr<PlayerControl> control;
    std::shared_ptr<PlayerPhysicsObject> physicsObject;
    std::shared_ptr<PlayerAudio> audio;
    std::shared_ptr<PlayerHoldObject> holdObject;
    std::shared_ptr<PlayerAnimState> animState;
    std::shared_ptr<PlayerState> actionState;
    std::shared_ptr<PlayerWeaponState> weaponState;
    std::shared_ptr<PlayerAnimResources> animResources;
    std::shared_ptr<PlayerScriptTarget> scriptTarget;
};

// The current part that the getter gives, for a call's length; empty while
// no manager exists. For example currentPlayerPart(&GlobalPlayerManager::
// getPlayerState).
template <typename Part>
std::shared_ptr<Part> currentPlayerPart(std::shared_ptr<Part> (GlobalPlayerManager::*getter)() const) {
    const GlobalPlayerManager* manager = GlobalPlayerManager::getInstance();
    return manager ? (manager->*getter)() : std::shared_ptr<Part>();
}

}  // namespace TWPlayer
}  // namespace Project
