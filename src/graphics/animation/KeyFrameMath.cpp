/*
 * Out-of-line frame helpers that keep keyframe arithmetic inside the unsigned 32-bit frame range.
 */
#include "graphics/animation/KeyFrameMath.h"

#include <limits>

namespace Project {
namespace Animation {

uint32_t keyFrameLastCovered(uint32_t frame, uint32_t length) {
    // A length of 0 counts as 1, giving the frame itself. For example, frame 4294967290 with
    // length 10 gives 4294967299 in 64 bits, which is clamped to 4294967295.
    const uint64_t last = static_cast<uint64_t>(frame) + (length > 0 ? length : 1) - 1;
    const uint64_t largest = std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(last < largest ? last : largest);
}

uint32_t clampToFrame(double value) {
    // Written as a negated comparison so that NaN, which fails every comparison, also returns 0
    // along with zero and negatives.
    if (!(value > 0.0)) return 0;
    const double largest = std::numeric_limits<uint32_t>::max();
    if (value >= largest) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(value);
}

double rescaleRatio(uint32_t oldLength, uint32_t newLength) {
    return static_cast<double>(newLength) / static_cast<double>(oldLength > 0 ? oldLength : 1);
}

}  // namespace Animation
}  // namespace Project
