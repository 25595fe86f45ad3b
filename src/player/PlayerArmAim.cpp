/*
 * Solves the bend of the aiming arm as a triangle of the tool's pivot, the tool's tip and the aim
 * point, using the law of sines. compute reads node geometry from a work pose of the animation
 * state, and apply then turns the pivot node of the current pose by the stored bend.
 */
#include "player/PlayerArmAim.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/animation/Pose.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerControl.h"
#include "player/PlayerState.h"

namespace Project {
namespace TWPlayer {

void PlayerArmAim::compute(const PlayerAnimState& anim, std::int32_t pose, std::int32_t actionState, bool turned,
                           const PlayerControl* control, const Math::Vector2& bodyPosition) {
    if (turned) bend = Math::AngleDelta();
    if (actionState != PlayerState::AimingWeapon && actionState != PlayerState::AimingZapper) {
        // Zapping keeps the bend it had while aiming, so the arm does not snap back during the
        // zap; any other state clears it.
        if (actionState != PlayerState::Zapping) bend = Math::AngleDelta();
        return;
    }
    if (!control) return;
    const Math::Vector2 target = control->getLookPosition() - bodyPosition;
    Math::Vector2 pivot, tool;
    Math::Angle toolAngle;
    if (actionState == PlayerState::AimingZapper) {
        pivot = anim.getZapperPivotPosition(pose);
        tool = anim.getZapperPivotToZapper(pose);
        toolAngle = anim.getZapperAngle(pose);
    } else {
        pivot = anim.getWeaponPivotPosition(pose);
        // For a weapon, the tool reaches to the barrel point, so the barrel, not the grip, is what
        // meets the target.
        tool = anim.getWeaponPivotToWeapon(pose) + anim.getWeaponPointOffset(pose);
        toolAngle = anim.getWeaponAngle(pose);
    }
    const double length = tool.length();
    const double reach = (target - pivot).length();
    // A target within the tool's length (or on the pivot) cannot be met:
    // the bend stays as it was.
    if (length * length > reach * reach || reach == 0.0) return;
    const Math::Angle toTarget(target - pivot);
    const Math::Angle along(tool);
    const Math::Angle back = along + Math::AngleDelta::fromDegrees(180.0);
    // e is the triangle's angle at the tool tip, between the line back to the pivot and the way
    // the tool points; b, from the law of sines, is the angle at the target; c is the angle left
    // at the pivot. Example: a tool pointing straight out from the pivot gives e a half turn,
    // sin(e) zero, b and c zero, so the bend is simply the sweep from the tool line to the target.
    const double e = toolAngle.distanceTo(back).radians();
    const bool positive = toolAngle.sweepFrom(back).radians() <= M_PI;
    // The clamp keeps rounding from pushing the sine past ±1, where asin has no value.
    const double b = std::asin(std::max(-1.0, std::min(1.0, std::sin(e) * length / reach)));
    double c = M_PI - e - b;
    // positive says which side of the pivot line the tool points to, and so which way c turns.
    if (positive) c = -c;
    bend = Math::AngleDelta(Math::Angle(along.sweepTo(toTarget).radians() - c).radians());
}

void PlayerArmAim::apply(const PlayerAnimState& anim, Animation::Pose& current, std::int32_t actionState) const {
    if (actionState != PlayerState::AimingWeapon && actionState != PlayerState::AimingZapper &&
        actionState != PlayerState::Zapping)
        return;
    // Zapping uses the zapper pivot, like AimingZapper.
    const std::string pivot =
        actionState == PlayerState::AimingWeapon ? anim.getWeaponPivotName() : anim.getZapperPivotName();
    Animation::NodeProperties* node = current.findNode(pivot);
    // A pose without the pivot node is left unchanged.
    if (node) node->transform.rotate(anim.isFacingLeft() ? bend.negated() : bend);
}

}  // namespace TWPlayer
}  // namespace Project
