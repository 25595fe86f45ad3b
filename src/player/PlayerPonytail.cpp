/*
 * Swings the ponytail node of the player's pose each frame from the body's motion. update works
 * out the body's velocity from the position it stored on the last call. It turns the kept angle
 * toward a target set by the direction of travel, faster the faster the body moves, and then back
 * toward 0 at the gravity rate. Finally it rotates the node from its pose rotation to that angle.
 */
#include "player/PlayerPonytail.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/setting/SettingManager.h"
#include "graphics/animation/Pose.h"
#include "player/PlayerAnimState.h"

namespace Project {
namespace TWPlayer {

PlayerPonytail::PlayerPonytail()
    : rotFactorR(Setting::findSetting("player.anim.ponyRotFactorR")),
      rotFactorL(Setting::findSetting("player.anim.ponyRotFactorL")),
      gravityRotRate(Setting::findSetting("player.anim.ponyGravityRotRate")),
      motionRotRate(Setting::findSetting("player.anim.ponyMotionRotRate")),
      motionSpeedFactor(Setting::findSetting("player.anim.ponyMotionSpeedFactor")),
      rotUpVYThresh(Setting::findSetting("player.anim.ponyRotUpVYThresh")) {}

void PlayerPonytail::update(const PlayerAnimState& anim, Animation::Pose& current, const Math::Vector2& bodyPosition,
                            double facingSign, bool first, const Timing::Time& dt) {
    Animation::NodeProperties* node = current.findNode("ponytail");
    // Without the node the position is not stored either, so the next velocity spans the skipped
    // steps.
    if (!node) return;
    const Math::Angle p = anim.getNodeTransform(PlayerAnimState::CurrentPose, "ponytail", std::string()).getRotation();
    if (!first) {
        // A step of no time has no speed: only gravity acts (by nothing).
        Math::Vector2 v =
            dt.getSeconds() > 0.0 ? (bodyPosition - lastBodyPosition) / dt.getSeconds() : Math::Vector2();
        if (!v.isZero()) {
            const double speed = v.length();
            v.setX(v.x() * facingSign);
            const double u = Math::Angle(v).toDegrees();
            double e;
            // With x mirrored for facing, the target e trails the motion: u 0 (moving forward)
            // gives -90, u 90 (up) gives 0, u 180 (backward) gives 90.
            if (v.x() >= 0.0) {
                e = v.y() >= 0.0 ? -90.0 + u : -90.0 - (360.0 - u);
            } else {
                e = 90.0 - (u - 180.0);
            }
            if (v.y() < 0.0) {
                const double threshold = rotUpVYThresh.getDouble();
                // g is the falling share: a threshold of -200 and v.y of -100 give g 0.5, halfway
                // to -180, and at or past the threshold g is 1.
                const double g = threshold != 0.0 ? std::min(v.y() / threshold, 1.0) : 1.0;
                e = e * (1.0 - g) + g * -180.0;
            }
            e *= e <= 0.0 ? rotFactorR.getDouble() : rotFactorL.getDouble();
            const double step = motionRotRate.getDouble() * dt.getSeconds() * speed * motionSpeedFactor.getDouble();
            angle.turnTowards(Math::Angle::fromDegrees(e), Math::AngleDelta::fromDegrees(std::fabs(step)));
        }
        angle.turnTowards(Math::Angle(), Math::AngleDelta::fromDegrees(gravityRotRate.getDouble() * dt.getSeconds()));
        // Adds the sweep from the pose's rotation p to the kept angle, so the node shows the
        // ponytail's angle instead of the animated one.
        node->transform.rotate(Math::AngleDelta(p.sweepTo(angle)));
    }
    lastBodyPosition = bodyPosition;
}

}  // namespace TWPlayer
}  // namespace Project
