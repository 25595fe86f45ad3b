#pragma once

// How two poses are blended, and the blend itself: the options exist only to
// be handed to blendPoses, so both live here.

#include <string>

#include "foundation/container/Map.h"
#include "foundation/math/Angle.h"

namespace Project {
namespace Animation {

class Pose;

// mode says what happens to nodes that only one of the two poses holds (a
// node both hold is always interpolated):
//   0  first-only nodes blend toward the base pose's node, second-only nodes
//      blend from it; a node the base lacks is copied;
//   1  as 0 for first-only nodes; second-only nodes are ignored;
//   2  first-only nodes are copied unchanged; second-only nodes as 0.
// avoidAngles gives, per node name, an angle its rotation must not sweep
// across while blending (see RotationAvoid).
struct PoseBlendOptions {
    enum Mode { blendBoth = 0, firstOnly = 1, keepFirst = 2 };

    PoseBlendOptions();
    ~PoseBlendOptions();

    int mode;
    Container::Map<std::string, Math::Angle> avoidAngles;
};

// Writes into out the blend of first (x = 0) and second (x = 1). out may be
// any pose, first or second included. x = 0 and x = 1 merge first or second
// into out and stop (nodes out holds besides stay). base supplies the nodes
// that one side lacks; without a base such nodes are copied from the side
// that has them (callers pass the skeleton's default pose).
void blendPoses(const Pose& first, const Pose& second, double x, Pose& out, const Pose* base,
                const PoseBlendOptions& options);

}  // namespace Animation
}  // namespace Project
