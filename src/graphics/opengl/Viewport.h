#pragma once

#include <cstdint>

namespace Project {
namespace OpenGL {

// A rectangle of the window in pixels, as glViewport takes it. Width and
// height are kept as absolute values.
class Viewport {
public:
    Viewport(int32_t x, int32_t y, int32_t width, int32_t height);

    int32_t getX() const { return x; }
    int32_t getY() const { return y; }
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    void setX(int32_t value) { x = value; }
    void setY(int32_t value) { y = value; }
    void setWidth(int32_t value);
    void setHeight(int32_t value);

    // glViewport with the four values.
    void apply() const;
    // Same corner, width + 2 * marginX and height + 2 * marginY.
    Viewport expanded(int32_t marginX, int32_t marginY) const;

private:
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

}  // namespace OpenGL
}  // namespace Project
