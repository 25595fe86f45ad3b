/*
 * Builds the zapper and weapon aim-pose sets from fixed table numbers. For an aim vector it picks
 * either one pose or a blend of two, depending on which angular band the aim's angle falls in.
 */
#include "player/AimPoseSet.h"

#include <algorithm>

namespace Project {
namespace TWPlayer {

namespace {

AimPoseSet makeSet(std::int32_t straightUp, std::int32_t up, std::int32_t forward, std::int32_t down,
                   double straightUpLimit, double bandBelow, double bandAbove) {
    AimPoseSet set;
    set.straightUpPose = straightUp;
    set.upPose = up;
    set.forwardPose = forward;
    set.downPose = down;
    set.straightUpLimit = Math::Angle::fromDegrees(straightUpLimit);
    set.downLimit = Math::Angle::fromDegrees(50.0);
    set.upLimit = Math::Angle::fromDegrees(60.0);
    set.forwardBandBelow = Math::Angle::fromDegrees(bandBelow);
    set.forwardBandAbove = Math::Angle::fromDegrees(bandAbove);
    set.minAimDistance = 0.0;
    return set;
}

AimPoseChoice single(std::int32_t pose) { return AimPoseChoice{pose, AimPoseSet::noPose, 0.0}; }

AimPoseChoice blend(std::int32_t first, std::int32_t second, double factor) {
    // The factor is clamped to [0, 1], so rounding at a band's edge cannot push a blend past
    // either pose.
    return AimPoseChoice{first, second, std::min(1.0, std::max(0.0, factor))};
}

}  // namespace

AimPoseSet AimPoseSet::zapper(bool zapping, bool facingSide) {
    // Each set uses four consecutive table poses. Zapping while facing the side gives 16 + 3 = 19
    // as forward, 20 as down and 21 as up.
    const std::int32_t first = (zapping ? 16 : 10) + (facingSide ? 3 : 0);
    // With noPose as straight-up, chooseAimPose gives the plain up pose to every aim above the up
    // limit. The straight-up limit of 0 is then never read.
    return makeSet(noPose, first + 2, first, first + 1, 0.0, 10.0, 35.0);
}

AimPoseSet AimPoseSet::weapon(bool facingSide) {
    const std::int32_t first = facingSide ? 26 : 22;
    return makeSet(first + 3, first + 2, first, first + 1, 80.0, 5.0, 20.0);
}

AimPoseChoice chooseAimPose(const Math::Vector2& aim, const AimPoseSet& set) {
    if (aim.length() < set.minAimDistance) return single(set.forwardPose);
    // Mirrors a right-pointing aim into the left half-plane, so both facings share one angle
    // scale.
    const Math::Vector2 turned = aim.x() > 0.0 ? Math::Vector2(-aim.x(), aim.y()) : aim;
    const Math::Angle t(turned);
    const Math::Angle half = Math::Angle::fromDegrees(180.0);
    const Math::Angle down = Math::Angle::fromDegrees(270.0) - set.downLimit;
    const Math::Angle up = half - set.upLimit;
    const Math::Angle straightUp = half - set.straightUpLimit;
    const Math::Angle forwardFrom = half - set.forwardBandAbove;
    const Math::Angle forwardTo = half + set.forwardBandBelow;
    const bool hasStraightUp = set.straightUpPose != AimPoseSet::noPose;

    // The order of the tests matters: down first, then the top pose, then the forward band, then
    // the blends. For the weapon the bounds are 220 (down), 120 (up), 100 (straight up), and 160
    // to 185 (forward).
    if (t >= down) return single(set.downPose);
    if (hasStraightUp && t <= straightUp) return single(set.straightUpPose);
    if (!hasStraightUp && t <= up) return single(set.upPose);
    if (forwardFrom <= t && t <= forwardTo) return single(set.forwardPose);
    // With the weapon set, t = 110 lies between 100 and 120, giving a factor of 10 / 20 = 0.5 from
    // up toward straight up.
    if (hasStraightUp && t < up) {
        return blend(set.upPose, set.straightUpPose,
                     t.sweepTo(up).radians() / straightUp.sweepTo(up).radians());
    }
    if (t > half) {
        return blend(set.forwardPose, set.downPose,
                     forwardTo.sweepTo(t).radians() / forwardTo.sweepTo(down).radians());
    }
    // The remaining gap lies between the up limit and the forward band. With the weapon set, t =
    // 140 gives (160 - 140) / (160 - 120) = 0.5 toward up.
    return blend(set.forwardPose, set.upPose, t.sweepTo(forwardFrom).radians() / up.sweepTo(forwardFrom).radians());
}

}  // namespace TWPlayer
}  // namespace Project
