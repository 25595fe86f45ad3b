#pragma once

// The calls that hand a colour to OpenGL. The colour itself is a plain value
// (foundation/math/Color.h); only these need a GL context.

#include "foundation/math/Color.h"

namespace Project {
namespace OpenGL {

// The current GL colour from all four components.
void applyColor(const Color& color);
// The current GL colour from the colour's red, green and blue and alpha.
void setColorWithAlpha(const Color& color, float alpha);
// The GL clear colour from all four components.
void applyClearColor(const Color& color);

}  // namespace OpenGL
}  // namespace Project
