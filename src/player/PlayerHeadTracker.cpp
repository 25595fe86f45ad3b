/*
 * Each call reads the head's animated angle from the current pose and mirrors it to screen terms
 * when facing left. It then builds a desired angle toward the look target, scaled by the up or
 * down factor, a distance falloff and the info's scale. The kept trackedAngle moves toward it at
 * rotationRate degrees per second, or jumps there after a turn, and the head node is rotated by
 * the difference.
 */
#include "player/PlayerHeadTracker.h"

#include <cmath>
#include <string>

#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/animation/Pose.h"
#include "player/PlayerAnimInfo.h"
#include "player/PlayerAnimState.h"

namespace Project {
namespace TWPlayer {

PlayerHeadTracker::PlayerHeadTracker()
    : downFactor(Setting::findSetting("player.headTrackDownFactor")),
      upFactor(Setting::findSetting("player.headTrackUpFactor")),
      rotationRate(Setting::findSetting("player.headTrackRotationRate")) {}

void PlayerHeadTracker::track(const PlayerAnimState& anim, Animation::Pose& current, bool turned, double facingSign,
                              const Timing::Time& dt) {
    const bool facingLeft = anim.isFacingLeft();
    Math::Angle c = anim.getNodeTransform(PlayerAnimState::CurrentPose, "head", std::string()).getRotation();
    // The tracked angle is kept as the head looks on screen: mirrored while
    // the player faces left.
    Math::Vector2 h(c);
    if (facingLeft) {
        h = Math::Vector2(-h.x(), h.y());
        c = Math::Angle(h);
    }
    if (!anim.isHeadTracking()) {
        trackedAngle = c;
        return;
    }
    Animation::NodeProperties* head = current.findNode("head");
    if (!head) return;
    const Math::Vector2 target = anim.getLookTarget();
    const PlayerAnimInfo* info = anim.getCurrentInfo();
    const double scale = info ? info->headTrackScale : 1.0;
    const Math::Vector2 headPosition = anim.getNodeWorldPosition(PlayerAnimState::CurrentPose, "head");
    const double distance = headPosition.distanceTo(target);
    // Targets within 10 units, or on the side the player does not face, leave the head as
    // animated, and trackedAngle is then not updated.
    if (distance < 10.0) return;
    const double dx = target.x() - headPosition.x();
    const int dxSign = dx > 0.0 ? 1 : (dx < 0.0 ? -1 : 0);
    const int facingSignInt = facingSign > 0.0 ? 1 : (facingSign < 0.0 ? -1 : 0);
    if (dxSign != facingSignInt) return;

    const Math::Vector2 l = (target - headPosition).normalized();
    const Math::Angle m(l);
    double t = c.distanceTo(m).radians();
    if (((c - Math::AngleDelta(m)).radians() < M_PI) != facingLeft) t = -t;
    // The falloff ramps from 0 at 10 units to 1 at 64; e.g. a target 37 units away gets half the
    // turn.
    const double falloff = distance < 64.0 ? (distance - 10.0) / 54.0 : 1.0;
    // The up factor applies when the target's direction has a y at least that of the head's
    // direction.
    const double q = h.y() <= l.y() ? upFactor.getDouble() : downFactor.getDouble();
    const Math::Angle desired = c + Math::AngleDelta(t * q * falloff * scale);
    if (!turned) {
        // The limit is q times 90 degrees, e.g. 45 degrees for q 0.5; a tracked angle farther than
        // that from the animated one is first put on the limit's edge, on its own side.
        const Math::AngleDelta limit = Math::AngleDelta::fromDegrees(q * 90.0);
        if (trackedAngle.distanceTo(c).radians() > limit.radians()) {
            trackedAngle = trackedAngle.sweepTo(c).radians() <= M_PI ? c - limit : c + limit;
        }
        // The step is capped at dt times the rate, e.g. 0.02 s at 300 degrees per second allows 6
        // degrees.
        trackedAngle.turnTowards(desired, Math::AngleDelta::fromDegrees(dt.getSeconds() * rotationRate.getDouble()));
    } else {
        trackedAngle = desired;
    }
    // A turn on screen is the opposite turn of the node while mirrored.
    const Math::AngleDelta turn(c.sweepTo(trackedAngle));
    head->transform.rotate(facingLeft ? turn.negated() : turn);
}

}  // namespace TWPlayer
}  // namespace Project
