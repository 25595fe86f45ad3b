#pragma once

#include <cstdint>

namespace Project {
namespace Animation {
class Pose;
}  // namespace Animation

namespace TWPlayer {

class PlayerAnimState;

// The left hand on the weapon's foregrip: the left arm is stretched or
// folded about the shoulder so that the wrist reaches the grip, keeping the
// elbow where it sits relative to the line from shoulder to hand, and the
// hand takes the weapon's angle.
class PlayerForegrip {
public:
    // Only with an active weapon and when the pose's current info asks for
    // the foregrip. The arm is read from the given work pose of the
    // animation state, the grip and the weapon's angle from the current
    // pose (work pose 1); the changes go into current.
    static void apply(const PlayerAnimState& anim, std::int32_t pose, Animation::Pose& current, bool hasActiveWeapon);
};

}  // namespace TWPlayer
}  // namespace Project
