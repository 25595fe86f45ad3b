#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "player/PlayerAnimInfo.h"

namespace Project {
namespace TWPlayer {

// The player's animation vocabulary: two fixed, numbered tables of resource
// names, 37 still poses and 11 skeleton animations, and the resource each
// name found at the last load with the info its data text gives. Owned by the player manager for the whole run
// and loaded again at every spawn, so that a level's own resources are taken
// up.
class PlayerAnimResources {
public:
    static const std::int32_t poseCount = 37;
    static const std::int32_t animationCount = 11;
    // The one animation no state chooses: the crossbow plays it after a shot.
    static const std::int32_t crossbowReloadAnimation = 10;

    // Every entry empty until loaded.
    PlayerAnimResources();
    ~PlayerAnimResources();

    // Looks every name of the table up again (pose, skeleton animation); a
    // name not found leaves its entry empty.
    void loadPoses();
    void loadAnimations();

    // Copies; an empty entry for a number outside the table.
    PlayerPoseEntry getPoseEntry(std::int32_t number) const;
    PlayerAnimEntry getAnimationEntry(std::int32_t number) const;

private:
    PlayerPoseEntry poses[poseCount];
    PlayerAnimEntry animations[animationCount];
};

// The names of the two tables ("player/stand/default", "player/run/forward",
// ...); empty outside them.
std::string playerPoseName(std::int32_t number);
std::string playerAnimationName(std::int32_t number);

}  // namespace TWPlayer
}  // namespace Project
