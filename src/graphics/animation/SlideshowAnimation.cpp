/*
 * Turns a slideshow profile's keyframes into frames keyed by the loop fraction where each starts,
 * and samples values at any fraction. sample and heldFrame use the same upperBound lookup to find
 * the frame at or before t. heldFrame lets instances skip resampling when both ends of a time step
 * fall in one held frame.
 */
#include "graphics/animation/SlideshowAnimation.h"

#include "graphics/animation/KeyFrameMath.h"
#include "graphics/animation/SlideshowAnimationProfile.h"

namespace Project {
namespace Animation {

SlideshowAnimation::SlideshowAnimation(const SlideshowAnimationProfile& profile) : BaseAnimation(profile) {
    const uint32_t lastFrame = profile.getLastFrame();
    const SlideshowAnimationProfile::KeyFrameMap& keyFrames = profile.getKeyFrameMap();
    for (SlideshowAnimationProfile::KeyFrameMap::ConstPosition it = keyFrames.begin(); it != keyFrames.end(); ++it) {
        const SlideshowAnimationProfile::KeyFrame& keyFrame = it->second;
        // With a last frame of 10, a keyframe at 2 holding 3 frames spans fractions 0.2 to 0.5.
        const double start = frameFraction(keyFrame.frame, lastFrame);
        const double end = frameFraction(keyFrameEnd(keyFrame.frame, keyFrame.length), lastFrame);
        frames.add(start, SlideshowFrame{keyFrame.values, start, end});
    }
}

SlideshowAnimation::~SlideshowAnimation() {}

void SlideshowAnimation::sample(double t, SlideshowFrameValues& out) const {
    if (frames.isEmpty()) return;
    // The first frame starting after t; the one before it, if any, is the latest frame that
    // started at or before t.
    FrameMap::ConstPosition next = frames.upperBound(t);
    if (next == frames.end()) {
        FrameMap::ConstPosition last = next;
        --last;
        out = last->second.values;
        return;
    }
    if (next == frames.begin()) {
        out = next->second.values;
        return;
    }
    FrameMap::ConstPosition previous = next;
    --previous;
    const SlideshowFrame& held = previous->second;
    if (t <= held.end) {
        out = held.values;
        return;
    }
    // t lies in the gap: past the held frame's end and before the next start.
    const double x = (t - held.end) / (next->second.start - held.end);
    interpolateSlideshowFrameValues(held.values, next->second.values, x, out);
}

bool SlideshowAnimation::isConstantBetween(double a, double b) const {
    // With fewer than two frames, sample never interpolates, so the values cannot change.
    if (frames.size() < 2 || a == b) return true;
    const SlideshowFrame* atA = heldFrame(a);
    const SlideshowFrame* atB = heldFrame(b);
    // A null result means a gap, where values move; otherwise both ends must be held by the very
    // same frame.
    return atA && atA == atB;
}

const SlideshowAnimation::SlideshowFrame* SlideshowAnimation::heldFrame(double t) const {
    FrameMap::ConstPosition next = frames.upperBound(t);
    if (next == frames.end()) {
        --next;
        return &next->second;
    }
    if (next == frames.begin()) return &next->second;
    FrameMap::ConstPosition previous = next;
    --previous;
    return t <= previous->second.end ? &previous->second : nullptr;
}

}  // namespace Animation
}  // namespace Project
