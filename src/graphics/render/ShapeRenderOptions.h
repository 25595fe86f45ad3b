#pragma once

// How one shape of a shape-list renderable is drawn, and the reader of its
// text form (a property table after the word "renderOptions:" in the
// shape-list entry's text); they travel together.

#include <cstdint>
#include <istream>

#include "foundation/math/Color.h"
#include "graphics/opengl/LightingColors.h"

namespace Project {
namespace Render {

struct ShapeRenderOptions {
    // Filled, no colours of its own, 64 circle segments, white, black
    // lighting colours.
    ShapeRenderOptions();

    bool filled;
    // Whether color and lighting replace the renderable's defaults.
    bool hasColors;
    int32_t segments;  // for circles
    OpenGL::Color color;
    OpenGL::LightingColors lighting;
};

// Reads one table with the optional entries "filled:" (bool, true),
// "color:" (white), "specular:" (opaque black), "glow:" (opaque black) and
// "vertices:" (int, 64) and sets every field from it; hasColors is set when
// the text names any of the three colours, even with its default value.
std::istream& readShapeRenderOptions(std::istream& in, ShapeRenderOptions& options);

}  // namespace Render
}  // namespace Project
