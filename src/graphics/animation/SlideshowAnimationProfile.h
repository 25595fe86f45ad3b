#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/iterator/Iterator.h"
#include "graphics/animation/BaseAnimationProfile.h"
#include "graphics/animation/SlideshowFrameValues.h"

namespace Project {
namespace Animation {

// The editable form of a slideshow animation (resource type
// "slideshowAnim"): keyframes on the frame axis, each holding frame values
// for a number of frames.
//
// Invariants: keyframe ranges [frame, frame + max(length, 1) - 1] do not
// overlap, and every keyframe ends by the last frame
// (frame + length <= length of the axis - 1).
class SlideshowAnimationProfile : public BaseAnimationProfile {
public:
    struct KeyFrame {
        KeyFrame() : frame(0), length(0) {}
        KeyFrame(uint32_t frame, uint32_t length, const SlideshowFrameValues& values)
            : frame(frame), length(length), values(values) {}

        uint32_t frame;
        uint32_t length;
        SlideshowFrameValues values;
    };
    typedef Container::Map<uint32_t, KeyFrame> KeyFrameMap;

    // No keyframes, 1000 frames, looping, no triggers.
    explicit SlideshowAnimationProfile(const std::string& name);
    ~SlideshowAnimationProfile() override;

    // After the shared head: the length, the keyframe count and each
    // keyframe's frame, length and frame values, by frame.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Every keyframe read is added again through addKeyFrame, so those that
    // overlap or do not end by the last frame are dropped. Reading stops at
    // the first keyframe that cannot be read, keeping those before it.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

    uint32_t getLength() const override { return length; }
    // Keyframes reaching past a shorter axis are cut to end at its last
    // frame; those starting at or after its end are removed.
    void setLength(uint32_t newLength) override;
    // Every keyframe moves to ceil(ratio x frame) and holds ratio x length
    // frames (truncated); one that then overlaps another or no longer fits
    // is dropped.
    void rescaleLength(uint32_t newLength) override;
    void clearKeyFrames() override;

    // False, and nothing is stored, when the keyframe would overlap another,
    // would end after the last frame, or its frame is taken.
    bool addKeyFrame(uint32_t frame, uint32_t frameCount, const SlideshowFrameValues& values);
    // In frame order.
    Iterator::Iterator<KeyFrame> getKeyFrames() const { return keyFrames.getValueIterator(); }
    const KeyFrameMap& getKeyFrameMap() const { return keyFrames; }

private:
    bool overlaps(uint32_t a, uint32_t b) const;

    KeyFrameMap keyFrames;
    uint32_t length;
};

}  // namespace Animation
}  // namespace Project
