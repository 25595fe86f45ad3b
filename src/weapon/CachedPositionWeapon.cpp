/*
 * Reads the barrel and foregrip positions once from a skeleton's default pose, so the getters
 * return stored values and never evaluate a pose.
 */
#include "weapon/CachedPositionWeapon.h"

#include <string>

#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/Skeleton.h"

namespace Project {
namespace TWWeapon {

CachedPositionWeapon::CachedPositionWeapon() {}

CachedPositionWeapon::~CachedPositionWeapon() {}

void CachedPositionWeapon::cacheNodeOffsets(const Animation::Skeleton& skeleton) {
    // Only the translation of each node transform is kept; rotation and scale are dropped.
    const Animation::Pose& rest = skeleton.getDefaultPose();
    barrelOffset =
        Animation::AppliedPose::computeNodeTransform(rest, skeleton, "barrel", std::string()).getTranslation();
    foregripOffset =
        Animation::AppliedPose::computeNodeTransform(rest, skeleton, "foregrip", std::string()).getTranslation();
}

}  // namespace TWWeapon
}  // namespace Project
