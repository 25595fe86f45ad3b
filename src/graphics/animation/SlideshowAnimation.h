#pragma once

#include "foundation/container/Map.h"
#include "graphics/animation/BaseAnimation.h"
#include "graphics/animation/SlideshowFrameValues.h"

namespace Project {
namespace Animation {

class SlideshowAnimationProfile;

// A slideshow as it is played: frames on fractions 0..1 of a loop, each
// holding its values up to its end, with the gaps between them interpolated.
// Built once from its profile when the profile enters the resource map.
class SlideshowAnimation : public BaseAnimation {
public:
    struct SlideshowFrame {
        SlideshowFrameValues values;
        double start;
        double end;
    };
    typedef Container::Map<double, SlideshowFrame> FrameMap;

    // Every keyframe at frame / (length - 1) to (frame + frames) / (length - 1).
    explicit SlideshowAnimation(const SlideshowAnimationProfile& profile);
    ~SlideshowAnimation() override;

    // The values at t: the first frame's before it starts, the last frame's
    // after it, a frame's own up to and including its end, interpolated in
    // the gaps. out is untouched when there are no frames.
    void sample(double t, SlideshowFrameValues& out) const;
    // True when the values cannot differ between a and b: fewer than two
    // frames, a = b, or one frame holds both.
    bool isConstantBetween(double a, double b) const;

    const FrameMap& getFrames() const { return frames; }

private:
    // The frame whose values are held at t, or null when t lies in a gap.
    const SlideshowFrame* heldFrame(double t) const;

    FrameMap frames;
};

}  // namespace Animation
}  // namespace Project
