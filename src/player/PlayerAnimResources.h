#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Project {
namespace Animation {
class Pose;
class SkeletonAnimation;
}  // namespace Animation

namespace TWPlayer {

// The player's animation vocabulary: two fixed, numbered tables of resource
// names, 37 still poses and 11 skeleton animations, and the resource each
// name found at the last load. Owned by the player manager for the whole run
// and loaded again at every spawn, so that a level's own resources are taken
// up.
class PlayerAnimResources {
public:
    static const std::int32_t poseCount = 37;
    static const std::int32_t animationCount = 11;

    // Every entry empty until loaded.
    PlayerAnimResources();
    ~PlayerAnimResources();

    // Looks every name of the table up again (pose, skeleton animation); a
    // name not found leaves its entry empty.
    void loadPoses();
    void loadAnimations();

    // Empty for a number outside the table or an entry not found.
    std::shared_ptr<const Animation::Pose> getPose(std::int32_t number) const;
    std::shared_ptr<const Animation::SkeletonAnimation> getAnimation(std::int32_t number) const;

private:
    std::shared_ptr<const Animation::Pose> poses[poseCount];
    std::shared_ptr<const Animation::SkeletonAnimation> animations[animationCount];
};

// The names of the two tables ("player/stand/default", "player/run/forward",
// ...); empty outside them.
std::string playerPoseName(std::int32_t number);
std::string playerAnimationName(std::int32_t number);

}  // namespace TWPlayer
}  // namespace Project
