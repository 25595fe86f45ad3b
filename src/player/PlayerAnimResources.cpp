/*
 * Looks up the player's fixed pose and animation names in the global resources, and keeps each
 * resource found together with its parsed info. The name arrays and the entry arrays share their
 * indices, so a table number always stands for the same name. The loaders, the entry getters and
 * the name functions all check a number against poseCount or animationCount before indexing.
 */
#include "player/PlayerAnimResources.h"

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/SkeletonAnimation.h"

namespace Project {
namespace TWPlayer {

namespace {

// Position is meaning: index i is pose number i, the number used by PlayerAnimState's constants,
// for example 0 for "player/stand/default" and 36 for "player/grapple/default".
const char* const poseNames[PlayerAnimResources::poseCount] = {
    "player/stand/default",         "player/stand/side",
    "player/hold/hold",             "player/hold/throw",
    "player/hold/zap",              "player/hold/holdSide",
    "player/hold/throwSide",        "player/hold/zapSide",
    "player/activate/default",      "player/activate/side",
    "player/zapper/aimForward",     "player/zapper/aimDown",
    "player/zapper/aimUp",          "player/zapper/aimForwardSide",
    "player/zapper/aimDownSide",    "player/zapper/aimUpSide",
    "player/zapper/zapForward",     "player/zapper/zapDown",
    "player/zapper/zapUp",          "player/zapper/zapForwardSide",
    "player/zapper/zapDownSide",    "player/zapper/zapUpSide",
    "player/weapon/aimForward",     "player/weapon/aimDown",
    "player/weapon/aimUp",          "player/weapon/aimStraightUp",
    "player/weapon/aimForwardSide", "player/weapon/aimDownSide",
    "player/weapon/aimUpSide",      "player/weapon/aimStraightUpSide",
    "player/stand/weaponHold",      "player/stand/weaponHoldSide",
    "player/weapon/switchEnd",      "player/weapon/switchEndSide",
    "player/weapon/exchangeWeapon", "player/weapon/pickUpWeapon",
    "player/grapple/default"};

// Index i is animation number i. Numbers 0 to 7 pair each gait without and with a weapon (run
// forward 0/1, run backward 2/3, walk forward 4/5, walk backward 6/7), 8 and 9 are the jump, and
// 10 is the crossbow reload.
const char* const animationNames[PlayerAnimResources::animationCount] = {
    "player/run/forward",  "player/run/forwardHoldWeapon",  "player/run/backward",
    "player/run/backwardHoldWeapon", "player/walk/forward", "player/walk/forwardHoldWeapon",
    "player/walk/backward", "player/walk/backwardHoldWeapon", "player/jump/default",
    "player/jump/holdWeapon", "player/crossbow/reload"};


}  // namespace

PlayerAnimResources::PlayerAnimResources() {}

PlayerAnimResources::~PlayerAnimResources() {}

// A name not found empties the entry's resource but leaves its info as the
// last found resource gave it: an empty entry's info is never consulted.
void PlayerAnimResources::loadPoses() {
    // Every entry is set again on each call, so a resource that can no longer be found leaves an
    // empty entry rather than keeping the resource from the last load.
    for (std::int32_t i = 0; i < poseCount; ++i)
        poses[i].setPose(Resource::findResourceAs<Animation::Pose>(Resource::poseType, poseNames[i]));
}

void PlayerAnimResources::loadAnimations() {
    for (std::int32_t i = 0; i < animationCount; ++i) {
        // Same as for the poses, but with the skeleton-animation type; the info of each animation
        // found comes from its extra text.
        animations[i].setAnimation(Resource::findResourceAs<Animation::SkeletonAnimation>(Resource::skeletonAnimType,
                                                                                          animationNames[i]));
    }
}

PlayerPoseEntry PlayerAnimResources::getPoseEntry(std::int32_t number) const {
    // Returned by value: the copy's shared pointers keep the resource alive for the caller even if
    // a later load replaces the entry.
    if (number < 0 || number >= poseCount) return PlayerPoseEntry();
    return poses[number];
}

PlayerAnimEntry PlayerAnimResources::getAnimationEntry(std::int32_t number) const {
    if (number < 0 || number >= animationCount) return PlayerAnimEntry();
    return animations[number];
}

std::string playerPoseName(std::int32_t number) {
    // A number outside the table, such as -1 or 37, gives an empty string instead of reading past
    // the array.
    if (number < 0 || number >= PlayerAnimResources::poseCount) return std::string();
    return poseNames[number];
}

std::string playerAnimationName(std::int32_t number) {
    if (number < 0 || number >= PlayerAnimResources::animationCount) return std::string();
    return animationNames[number];
}

}  // namespace TWPlayer
}  // namespace Project
