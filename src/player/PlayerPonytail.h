#pragma once

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Animation {
class Pose;
}  // namespace Animation

namespace TWPlayer {

class PlayerAnimState;

// The ponytail's swing: it turns against the body's motion, faster the
// faster the body moves, is lifted by a fall, and falls back to hanging
// straight (angle 0) under gravity. Its angle and the body's last position
// are kept from step to step; angles are in the pose frame as composed up to
// the root.
class PlayerPonytail {
public:
    PlayerPonytail();

    // One step of dt with the body at bodyPosition: the "ponytail" node of
    // the current pose (work pose 1 of the animation state) turns to the
    // ponytail's angle. The first step after the animation state is made
    // only notes the body's position. facingSign is 1 facing right, -1
    // facing left.
    void update(const PlayerAnimState& anim, Animation::Pose& current, const Math::Vector2& bodyPosition,
                double facingSign, bool first, const Timing::Time& dt);

    const Math::Angle& getAngle() const { return angle; }

private:
    Math::Angle angle;
    Math::Vector2 lastBodyPosition;
    Setting::SettingHandle rotFactorR;
    Setting::SettingHandle rotFactorL;
    Setting::SettingHandle gravityRotRate;
    Setting::SettingHandle motionRotRate;
    Setting::SettingHandle motionSpeedFactor;
    Setting::SettingHandle rotUpVYThresh;
};

}  // namespace TWPlayer
}  // namespace Project
