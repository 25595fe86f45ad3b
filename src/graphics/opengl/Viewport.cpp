/*
 * Stores a pixel rectangle and hands it to glViewport; every path that sets width or height takes
 * the absolute value.
 */
#include "graphics/opengl/Viewport.h"

#include <GL/glew.h>

#include <cstdlib>

namespace Project {
namespace OpenGL {

Viewport::Viewport(int32_t x, int32_t y, int32_t width, int32_t height)
    : x(x), y(y), width(std::abs(width)), height(std::abs(height)) {}

void Viewport::setWidth(int32_t value) { width = std::abs(value); }

void Viewport::setHeight(int32_t value) { height = std::abs(value); }

void Viewport::apply() const { glViewport(x, y, width, height); }

Viewport Viewport::expanded(int32_t marginX, int32_t marginY) const {
    // Built through the constructor, so a sum that goes negative is made positive again: width 10
    // with marginX -8 gives 6.
    return Viewport(x, y, width + 2 * marginX, height + 2 * marginY);
}

}  // namespace OpenGL
}  // namespace Project
