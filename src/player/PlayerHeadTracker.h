#pragma once

#include "foundation/math/Angle.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Animation {
class Pose;
}  // namespace Animation

namespace TWPlayer {

class PlayerAnimState;

// Turns the player's head toward what the player looks at, when the pose
// or animation shown asks for it: less for near targets, not at all for
// targets behind the player or on the head, within a limit around the head's
// animated angle and at a limited rate. The tracked angle is kept from step
// to step as the head looks on screen (mirrored while the player faces
// left); without tracking it follows the animated head, so that tracking
// starts from there.
class PlayerHeadTracker {
public:
    PlayerHeadTracker();

    // One step of dt: the "head" node of the current pose (work pose 1 of
    // the animation state) turns to the tracked angle. turned says the
    // player faces the other way than at the previous pose update: the head
    // then takes the angle it wants at once. facingSign is 1 facing right,
    // -1 facing left.
    void track(const PlayerAnimState& anim, Animation::Pose& current, bool turned, double facingSign,
               const Timing::Time& dt);

    const Math::Angle& getTrackedAngle() const { return trackedAngle; }

private:
    Math::Angle trackedAngle;
    Setting::SettingHandle downFactor;
    Setting::SettingHandle upFactor;
    Setting::SettingHandle rotationRate;
};

}  // namespace TWPlayer
}  // namespace Project
