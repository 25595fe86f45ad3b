/*
 * Builds the unchanging runtime animation from its profile, turning the frame length into a
 * duration and each frame trigger into a loop fraction.
 */
#include "graphics/animation/BaseAnimation.h"

#include <cstdint>
#include <limits>

#include "graphics/animation/BaseAnimationProfile.h"

namespace Project {
namespace Animation {

namespace {

// Clamps the frame count to the largest int32 before the signed Time constructor, so a length of
// 3000000000 becomes 2147483647 ms instead of wrapping negative.
Timing::Time durationOfLength(uint32_t length) {
    const uint32_t longest = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
    return Timing::Time(static_cast<int32_t>(length < longest ? length : longest));
}

}  // namespace

BaseAnimation::BaseAnimation(const BaseAnimationProfile& profile)
    : AbstractResource(profile.getName()),
      naturalDuration(durationOfLength(profile.getLength())),
      loop(profile.isLooping()),
      extraText(profile.getExtraText()) {
    const BaseAnimationProfile::TriggerList& profileTriggers = profile.getTriggers();
    const uint32_t lastFrame = profile.getLastFrame();
    // Reading by index keeps the profile's trigger order, which the multimap then keeps for equal
    // fractions.
    for (uint32_t i = 0; i < profileTriggers.size(); ++i) {
        const BaseAnimationProfile::Trigger& trigger = profileTriggers.get(i);
        const double fraction = frameFraction(trigger.frame, lastFrame);
        // A multimap files an equal key after those already there.
        triggers.insert(TriggerMap::value_type(fraction, TimedTrigger{fraction, trigger.name, trigger.data}));
    }
}

BaseAnimation::~BaseAnimation() {}

}  // namespace Animation
}  // namespace Project
