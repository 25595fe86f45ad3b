#pragma once

#include "geometry/world/WorldObject.h"

namespace Project {
namespace TWPlayer {

// The player's sounds. Unlike the other player parts it is made once, with
// the player manager, and put into the world again at every spawn. Reached
// through GlobalPlayerManager::getPlayerAudio.
//
// This build plays no player sound yet.
class PlayerAudio : public World::WorldObject {
public:
    PlayerAudio();
    ~PlayerAudio() override;
};

}  // namespace TWPlayer
}  // namespace Project
