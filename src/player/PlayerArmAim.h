#pragma once

#include <cstdint>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Animation {
class Pose;
}  // namespace Animation

namespace TWPlayer {

class PlayerAnimState;
class PlayerControl;

// The bend of the arm that aims the zapper or a weapon: the tool's pivot
// node turns so that the tool, pointing out from the pivot, meets the aim
// point exactly. The bend is kept from step to step, because a target too
// close to reach and the zap itself leave it as it was; it goes back to none
// when the player turns around or stops aiming.
class PlayerArmAim {
public:
    // One step's bend, solved from the given work pose of the animation
    // state in the action state; turned says the player faces the other way
    // than at the previous pose update. Without a control the bend of an
    // aiming player stays as it was.
    void compute(const PlayerAnimState& anim, std::int32_t pose, std::int32_t actionState, bool turned,
                 const PlayerControl* control, const Math::Vector2& bodyPosition);
    // While aiming or zapping, turns the aim's pivot node of the current
    // pose by the bend (the other way while the pose is mirrored).
    void apply(const PlayerAnimState& anim, Animation::Pose& current, std::int32_t actionState) const;

    const Math::AngleDelta& getBend() const { return bend; }

private:
    Math::AngleDelta bend;
};

}  // namespace TWPlayer
}  // namespace Project
