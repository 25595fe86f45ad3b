#pragma once

// The text form of a colour pack: a property table of colour properties
// under "main:" and "glowFac:", holding only the colours that are not opaque
// white (an all-white pack is "< >"). It lives beside the property table
// rather than with the colour pack, which stays a plain value; the
// colour-pack property and the map data use it.

#include <istream>
#include <ostream>

#include "foundation/math/ColorPack.h"

namespace Project {
namespace Property {

// A red main colour with a white glow factor is "< main: #ff0000ff >".
std::ostream& writeColorPack(std::ostream& out, const OpenGL::ColorPack& pack);
// Reads the table and sets both colours: one missing from the text becomes
// opaque white, whatever the pack held before. A failed stream tells the
// caller the text was incomplete.
std::istream& readColorPack(std::istream& in, OpenGL::ColorPack& pack);

}  // namespace Property
}  // namespace Project
