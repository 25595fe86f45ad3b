#include "player/PlayerAnimResources.h"

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/SkeletonAnimation.h"

namespace Project {
namespace TWPlayer {

namespace {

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

const char* const animationNames[PlayerAnimResources::animationCount] = {
    "player/run/forward",  "player/run/forwardHoldWeapon",  "player/run/backward",
    "player/run/backwardHoldWeapon", "player/walk/forward", "player/walk/forwardHoldWeapon",
    "player/walk/backward", "player/walk/backwardHoldWeapon", "player/jump/default",
    "player/jump/holdWeapon", "player/crossbow/reload"};

// Each entry the resource of its name and type; empty when none is loaded.
template <typename T>
void lookUp(int type, const char* const* names, std::shared_ptr<const T>* entries, std::int32_t count) {
    const Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    for (std::int32_t i = 0; i < count; ++i) {
        entries[i] = resources ? std::dynamic_pointer_cast<const T>(resources->getResource(type, names[i]))
                               : std::shared_ptr<const T>();
    }
}

}  // namespace

PlayerAnimResources::PlayerAnimResources() {}

PlayerAnimResources::~PlayerAnimResources() {}

void PlayerAnimResources::loadPoses() { lookUp(Resource::poseType, poseNames, poses, poseCount); }

void PlayerAnimResources::loadAnimations() {
    lookUp(Resource::skeletonAnimType, animationNames, animations, animationCount);
}

std::shared_ptr<const Animation::Pose> PlayerAnimResources::getPose(std::int32_t number) const {
    if (number < 0 || number >= poseCount) return std::shared_ptr<const Animation::Pose>();
    return poses[number];
}

std::shared_ptr<const Animation::SkeletonAnimation> PlayerAnimResources::getAnimation(std::int32_t number) const {
    if (number < 0 || number >= animationCount) return std::shared_ptr<const Animation::SkeletonAnimation>();
    return animations[number];
}

std::string playerPoseName(std::int32_t number) {
    if (number < 0 || number >= PlayerAnimResources::poseCount) return std::string();
    return poseNames[number];
}

std::string playerAnimationName(std::int32_t number) {
    if (number < 0 || number >= PlayerAnimResources::animationCount) return std::string();
    return animationNames[number];
}

}  // namespace TWPlayer
}  // namespace Project
