#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/animation/BaseArrayAnimationInstance.h"
#include "graphics/animation/SlideshowFrameValues.h"

namespace Project {
namespace Animation {

class SlideshowAnimation;

// Plays a slideshow animation and offers the values it shows now: an index
// into its user's images, a transform and colours. Users are told only when
// a change of time can have changed those values. The instance never owns
// the animation; once it is released the values stay as they were.
class SlideshowArrayAnimationInstance : public BaseArrayAnimationInstance {
public:
    // Default values (index 0), no animation.
    explicit SlideshowArrayAnimationInstance(const std::string& name);
    // A full copy: time, duration, loop count, users, values and animation.
    SlideshowArrayAnimationInstance(const SlideshowArrayAnimationInstance& other);
    SlideshowArrayAnimationInstance& operator=(const SlideshowArrayAnimationInstance&) = delete;
    ~SlideshowArrayAnimationInstance() override;

    Timing::Time getNaturalDuration() const override;
    std::weak_ptr<const BaseAnimation> getAnimation() const override;

    // Resets the values, attaches the animation (an empty reference
    // detaches) and shows its values at the current time.
    void setAnimation(const std::weak_ptr<const SlideshowAnimation>& newAnimation);
    std::weak_ptr<const SlideshowAnimation> getSlideshowAnimation() const { return animation; }
    // Samples the animation at the current loop fraction, then tells the users.
    void refresh();

    // The current index modulo count; 0 when there are no images to count.
    uint32_t getFrameIndex(uint32_t count) const override;
    const Math::Transform2D& getFrameTransform() const override { return current.transform; }
    const OpenGL::ColorPack& getFrameColorPack() const override { return current.colors; }
    const SlideshowFrameValues& getCurrentValues() const { return current; }
    BaseArrayAnimationInstance* cloneArray() const override;

protected:
    void onTimeChanged(const Timing::Time& previousTime) override;

private:
    SlideshowFrameValues current;
    std::weak_ptr<const SlideshowAnimation> animation;
};

}  // namespace Animation
}  // namespace Project
