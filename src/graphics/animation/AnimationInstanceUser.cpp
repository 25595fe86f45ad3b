/*
 * Keeps the user's half of the two-sided link with animation instances. Each attach or detach
 * changes the local set first and then calls the instance's matching method, which calls back here
 * and stops because the set already agrees.
 */
#include "graphics/animation/AnimationInstanceUser.h"

#include <vector>

#include "graphics/animation/BaseAnimationInstance.h"

namespace Project {
namespace Animation {

AnimationInstanceUser::AnimationInstanceUser() {}

AnimationInstanceUser::~AnimationInstanceUser() {
    // Each detach removes the instance from the set being walked: walk a copy.
    const std::vector<BaseAnimationInstance*> attached(instances.begin(), instances.end());
    for (BaseAnimationInstance* instance : attached) instance->detachUser(this);
    instances.clear();
}

void AnimationInstanceUser::onAnimationUpdate(BaseAnimationInstance* instance) {}

void AnimationInstanceUser::onAnimationEvent(BaseAnimationInstance* instance, const AnimationEvent& event) {}

void AnimationInstanceUser::attachInstance(BaseAnimationInstance* instance) {
    // The set's add result ends the back-and-forth: the instance calls attachInstance again, and
    // that second add finds the pointer already present.
    if (instance && instances.add(instance)) instance->attachUser(this);
}

void AnimationInstanceUser::detachInstance(BaseAnimationInstance* instance) {
    if (instance && instances.remove(instance)) instance->detachUser(this);
}

}  // namespace Animation
}  // namespace Project
