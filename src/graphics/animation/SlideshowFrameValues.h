#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "foundation/math/ColorPack.h"
#include "foundation/math/Transform2D.h"

namespace Project {
namespace Animation {

// What a slideshow shows at one moment: which image of its user's array, and
// the transform and colours to draw it with. A plain value.
struct SlideshowFrameValues {
    SlideshowFrameValues() : index(0) {}
    SlideshowFrameValues(int32_t index, const Math::Transform2D& transform, const OpenGL::ColorPack& colors)
        : index(index), transform(transform), colors(colors) {}

    // Never negative when read from text.
    int32_t index;
    Math::Transform2D transform;
    OpenGL::ColorPack colors;
};

// A property table holding "ind:" when the index is not 0, "trans:" when the
// transform is not the identity and "col:" when the colours are not white.
std::ostream& writeSlideshowFrameValues(std::ostream& out, const SlideshowFrameValues& values);
// All three values are set from the table, an absent key giving its default;
// a negative index reads as 0.
std::istream& readSlideshowFrameValues(std::istream& in, SlideshowFrameValues& values);

// The values a fraction x of the way from a to b: x <= 0 gives a, x >= 1
// gives b; in between the index switches after one half, the transforms
// blend and the colours mix. out may be a or b.
void interpolateSlideshowFrameValues(const SlideshowFrameValues& a, const SlideshowFrameValues& b, double x,
                                     SlideshowFrameValues& out);

}  // namespace Animation
}  // namespace Project
