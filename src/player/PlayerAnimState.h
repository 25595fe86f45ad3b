#pragma once

#include "geometry/world/WorldObject.h"

namespace Project {
namespace TWPlayer {

// The player's skeletal animation: which poses and animations the upper
// and lower body show, chosen from the action state and the movement, and
// the pose the player is drawn in. Reached through
// GlobalPlayerManager::getPlayerAnimState.
//
// This build does not animate the player yet; the part exists so that the
// player is complete for every level.
class PlayerAnimState : public World::WorldObject {
public:
    PlayerAnimState();
    ~PlayerAnimState() override;
};

}  // namespace TWPlayer
}  // namespace Project
