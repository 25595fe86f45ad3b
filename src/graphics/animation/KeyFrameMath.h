#pragma once

// Frame arithmetic shared by the two keyframed profiles. Frames and lengths
// are unsigned 32-bit values read from files, so every sum is taken in 64
// bits and every scaled value is brought back into range before it becomes a
// frame again. The two templates work on a profile's map from first frame to
// keyframe (a Container::Map whose values have frame and length).

#include <cstdint>

namespace Project {
namespace Animation {

// The last frame a keyframe covers: one of length 0 is taken to hold one
// frame. Clamped to the 32-bit range.
uint32_t keyFrameLastCovered(uint32_t frame, uint32_t length);
// The frame just after the keyframe (frame + length), in 64 bits.
inline uint64_t keyFrameEnd(uint32_t frame, uint32_t length) {
    return static_cast<uint64_t>(frame) + length;
}
// A scaled frame or length: not-a-number and values below 0 give 0, values
// beyond the range its largest value.
uint32_t clampToFrame(double value);
// newLength / oldLength; an empty old axis counts as one frame long.
double rescaleRatio(uint32_t oldLength, uint32_t newLength);

// Whether [min(a, b), max(a, b)] meets a keyframe: the last one starting at
// or before the low end still runs there, or the next one starts by the high
// end.
template <typename KeyFrameMap>
bool keyFramesOverlap(const KeyFrameMap& frames, uint32_t a, uint32_t b) {
    const uint32_t lo = a < b ? a : b;
    const uint32_t hi = a < b ? b : a;
    typename KeyFrameMap::ConstPosition after = frames.upperBound(lo);
    if (after != frames.begin()) {
        typename KeyFrameMap::ConstPosition before = after;
        --before;
        if (lo < keyFrameEnd(before->second.frame, before->second.length)) return true;
    }
    return after != frames.end() && after->first <= hi;
}

// Removes every keyframe starting at or after frame; the last one left, if
// any, is returned so that the caller can cut it (null when none is left).
template <typename KeyFrameMap>
typename KeyFrameMap::StlMap::mapped_type* eraseKeyFramesFrom(KeyFrameMap& frames, uint32_t frame) {
    typename KeyFrameMap::Position first = frames.lowerBound(frame);
    while (first != frames.end()) {
        typename KeyFrameMap::Position erased = first++;
        frames.eraseAt(erased);
    }
    if (frames.isEmpty()) return nullptr;
    typename KeyFrameMap::Position last = frames.end();
    --last;
    return &last->second;
}

}  // namespace Animation
}  // namespace Project
