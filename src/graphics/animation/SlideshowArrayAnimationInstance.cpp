/*
 * Keeps the slideshow values shown now, sampled from an animation held by weak reference.
 * setAnimation and refresh sample at the current loop fraction and then notify users.
 * onTimeChanged calls refresh only when the animation may hold different values at the previous
 * and current fractions. Users read the index, transform and colours from the stored values.
 */
#include "graphics/animation/SlideshowArrayAnimationInstance.h"

#include "graphics/animation/SlideshowAnimation.h"

namespace Project {
namespace Animation {

SlideshowArrayAnimationInstance::SlideshowArrayAnimationInstance(const std::string& name)
    : BaseArrayAnimationInstance(name) {}

SlideshowArrayAnimationInstance::SlideshowArrayAnimationInstance(const SlideshowArrayAnimationInstance& other)
    : BaseArrayAnimationInstance(other), current(other.current), animation(other.animation) {}

SlideshowArrayAnimationInstance::~SlideshowArrayAnimationInstance() {}

Timing::Time SlideshowArrayAnimationInstance::getNaturalDuration() const {
    std::shared_ptr<const SlideshowAnimation> playing = animation.lock();
    // Once the animation is released, the base class's duration is used.
    return playing ? playing->getNaturalDuration() : BaseArrayAnimationInstance::getNaturalDuration();
}

std::weak_ptr<const BaseAnimation> SlideshowArrayAnimationInstance::getAnimation() const { return animation; }

void SlideshowArrayAnimationInstance::setAnimation(const std::weak_ptr<const SlideshowAnimation>& newAnimation) {
    // Reset first, so detaching leaves default values rather than the old animation's.
    current = SlideshowFrameValues();
    animation = newAnimation;
    onAnimationChanged();
    refresh();
}

void SlideshowArrayAnimationInstance::refresh() {
    std::shared_ptr<const SlideshowAnimation> playing = animation.lock();
    if (playing) playing->sample(getLoopFraction(), current);
    // Users are notified even without an animation, so they see the reset values.
    notifyUpdate();
}

uint32_t SlideshowArrayAnimationInstance::getFrameIndex(uint32_t count) const {
    if (count == 0) return 0;
    // For example, index 7 with 3 images gives 1.
    return static_cast<uint32_t>(current.index) % count;
}

BaseArrayAnimationInstance* SlideshowArrayAnimationInstance::cloneArray() const {
    return new SlideshowArrayAnimationInstance(*this);
}

void SlideshowArrayAnimationInstance::onTimeChanged(const Timing::Time& previousTime) {
    std::shared_ptr<const SlideshowAnimation> playing = animation.lock();
    // The previous time and the current time are both compared as loop fractions.
    if (playing && !playing->isConstantBetween(getFractionOf(previousTime), getLoopFraction())) refresh();
}

}  // namespace Animation
}  // namespace Project
