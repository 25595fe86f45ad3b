#include "weapon/CachedPositionWeapon.h"

#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/Skeleton.h"

namespace Project {
namespace TWWeapon {

CachedPositionWeapon::CachedPositionWeapon() {}

CachedPositionWeapon::~CachedPositionWeapon() {}

void CachedPositionWeapon::cacheNodeOffsets(const Animation::Skeleton& skeleton) {
    const Animation::Pose& rest = skeleton.getDefaultPose();
    barrelOffset = Animation::AppliedPose::computeNodeTransform(rest, skeleton, "barrel", "").getTranslation();
    foregripOffset = Animation::AppliedPose::computeNodeTransform(rest, skeleton, "foregrip", "").getTranslation();
}

}  // namespace TWWeapon
}  // namespace Project
