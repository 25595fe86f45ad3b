/*
 * Puts the left hand on the weapon's foregrip. The elbow is expressed along and across the
 * shoulder-to-hand line as fractions of its length, then rebuilt on the shoulder-to-grip line at
 * the grip's distance. The resulting moves are turned into the parent nodes' frames and added to
 * the forearm and wrist translations, and the wrist is rotated onto the weapon's angle.
 */
#include "player/PlayerForegrip.h"

#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "graphics/animation/Pose.h"
#include "player/PlayerAnimInfo.h"
#include "player/PlayerAnimState.h"

namespace Project {
namespace TWPlayer {

void PlayerForegrip::apply(const PlayerAnimState& anim, std::int32_t pose, Animation::Pose& current,
                           bool hasActiveWeapon) {
    if (!hasActiveWeapon) return;
    const PlayerAnimInfo* info = anim.getCurrentInfo();
    if (!info || !info->foregrip) return;
    Animation::NodeProperties* forearm = current.findNode("forearmL");
    Animation::NodeProperties* wrist = current.findNode("wristL");
    if (!forearm || !wrist) return;
    const Math::Vector2 shoulder = anim.getNodePosition(pose, "upperArmL");
    const Math::Vector2 elbow = anim.getNodePosition(pose, "forearmL");
    const Math::Vector2 hand = anim.getNodePosition(pose, "wristL");
    const Math::Angle wristAngle = anim.getNodeTransform(pose, "wristL", std::string()).getRotation();
    const Math::Vector2 u = hand - shoulder;
    const double armLength = u.length();
    // A zero-length arm or reach would divide by zero, so the pose is then left as is.
    if (armLength == 0.0) return;
    const Math::Vector2 n = u / armLength;
    // For example, shoulder (0,0), hand (10,0) and elbow (5,2) give along 0.5 and across ±0.2; a
    // grip at (20,0) then moves the elbow to (10,4), the whole arm scaled by 2.
    const double along = (elbow - shoulder).dot(n) / armLength;
    const double across = (elbow - shoulder).dot(n.rotated90()) / armLength;
    const Math::Vector2 grip = anim.getForegripPosition(PlayerAnimState::CurrentPose);
    const Math::Angle weaponAngle = anim.getWeaponNodeAngle(PlayerAnimState::CurrentPose);
    const Math::Vector2 v = grip - shoulder;
    const double reach = v.length();
    if (reach == 0.0) return;
    const Math::Vector2 m = v / reach;
    const Math::Vector2 newElbow = shoulder + m * (along * reach) + m.rotated90() * (across * reach);
    const Math::Vector2 elbowMove = newElbow - elbow;
    forearm->transform.translate(
        anim.getNodeTransform(pose, "upperArmL", std::string()).inverseApplyToVector(elbowMove));
    wrist->transform.translate(
        anim.getNodeTransform(pose, "forearmL", std::string()).inverseApplyToVector((grip - hand) - elbowMove));
    wrist->transform.rotate(Math::AngleDelta(wristAngle.sweepTo(weaponAngle)));
}

}  // namespace TWPlayer
}  // namespace Project
