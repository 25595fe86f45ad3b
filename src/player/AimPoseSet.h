#pragma once

#include <cstdint>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace TWPlayer {

// Which table poses make the aiming pose for each direction of the aim, and
// where the bands between them lie. Angles are measured with the aim turned
// into the left-facing half-plane: 90 degrees straight up, 180 straight ahead,
// 270 straight down.
struct AimPoseSet {
    // Table pose number of a pose the set lacks.
    static constexpr std::int32_t noPose = 37;

    // The zapper's set (zapping or not, facing the side or not) and the
    // weapon's; the minimum aim distance stays 0 for the caller to set.
    static AimPoseSet zapper(bool zapping, bool facingSide);
    static AimPoseSet weapon(bool facingSide);

    std::int32_t straightUpPose;
    std::int32_t upPose;
    std::int32_t forwardPose;
    std::int32_t downPose;
    Math::Angle straightUpLimit;
    Math::Angle downLimit;
    Math::Angle upLimit;
    Math::Angle forwardBandBelow;
    Math::Angle forwardBandAbove;
    double minAimDistance;
};

// The outcome for one aim: the first pose alone (factor 0, second noPose) or
// a blend from the first toward the second by the factor, in [0, 1].
struct AimPoseChoice {
    std::int32_t first;
    std::int32_t second;
    double factor;
};

// The bands: closer than the minimum distance, the forward pose; then down,
// straight up (or up when there is no straight-up pose), the forward band,
// and blends between neighbours in the gaps.
AimPoseChoice chooseAimPose(const Math::Vector2& aim, const AimPoseSet& set);

}  // namespace TWPlayer
}  // namespace Project
