// The pure parts of the GL helpers: plane equations, primitives, formats,
// viewports and overlay names.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include "graphics/opengl/GLFunctions.h"
#include "graphics/opengl/ImageLoading.h"
#include "graphics/opengl/Viewport.h"

using namespace Project::OpenGL;
using Project::Math::Vector2;

namespace {

// The plane is evaluated in the xy plane alone; its z coefficient is checked separately to be
// zero.
double planeValue(const std::array<double, 4>& plane, const Vector2& p) {
    return plane[0] * p.x() + plane[1] * p.y() + plane[3];
}

TEST(GLFunctions, ClipPlaneKeepsTheRightOfTheDirection) {
    const Vector2 p(1, 1), q(4, 5);
    // From p (1, 1) to q (4, 5) the direction is (3, 4); both points give 0 and the right-hand
    // side gives positive values.
    std::array<double, 4> plane = clipPlaneThrough(p, q);
    EXPECT_EQ(plane[2], 0.0);
    EXPECT_EQ(planeValue(plane, p), 0.0);
    EXPECT_EQ(planeValue(plane, q), 0.0);
    // (4, 1) lies to the right of the way from p to q, (1, 5) to its left.
    EXPECT_GT(planeValue(plane, Vector2(4, 1)), 0.0);
    EXPECT_LT(planeValue(plane, Vector2(1, 5)), 0.0);
}

// Three vertices give triangles and four give quads; any other count, two included, falls back to
// a polygon; 1, 3 and 4 bytes per pixel give luminance, RGB and RGBA, and 2 falls back to RGB.
TEST(GLFunctions, PrimitivesAndFormatsByCount) {
    EXPECT_EQ(primitiveForVertexCount(3), static_cast<uint32_t>(GL_TRIANGLES));
    EXPECT_EQ(primitiveForVertexCount(4), static_cast<uint32_t>(GL_QUADS));
    EXPECT_EQ(primitiveForVertexCount(5), static_cast<uint32_t>(GL_POLYGON));
    EXPECT_EQ(primitiveForVertexCount(2), static_cast<uint32_t>(GL_POLYGON));
    EXPECT_EQ(glFormatForBytesPerPixel(1), static_cast<uint32_t>(GL_LUMINANCE));
    EXPECT_EQ(glFormatForBytesPerPixel(3), static_cast<uint32_t>(GL_RGB));
    EXPECT_EQ(glFormatForBytesPerPixel(4), static_cast<uint32_t>(GL_RGBA));
    EXPECT_EQ(glFormatForBytesPerPixel(2), static_cast<uint32_t>(GL_RGB));
}

TEST(Viewport, KeepsAbsoluteSizesAndExpandsAroundTheSameCorner) {
    // A negative width or height is stored as its absolute value.
    Viewport view(10, 20, -300, 200);
    EXPECT_EQ(view.getWidth(), 300);
    view.setHeight(-150);
    EXPECT_EQ(view.getHeight(), 150);
    // Each size grows by twice its margin (300 + 10, 150 + 14), while x and y stay where they
    // were.
    Viewport wider = view.expanded(5, 7);
    EXPECT_EQ(wider.getX(), 10);
    EXPECT_EQ(wider.getY(), 20);
    EXPECT_EQ(wider.getWidth(), 310);
    EXPECT_EQ(wider.getHeight(), 164);
}

// "_za" goes before the last extension of the file name, and an empty result means the file name
// has no usable extension.
TEST(ImageLoading, OverlayNameGoesBeforeTheFileNamesExtension) {
    const struct {
        const char* path;
        const char* overlay;
    } cases[] = {
        {"wall.png", "wall_za.png"},
        {"data/tiles/wall.v2.png", "data/tiles/wall.v2_za.png"},
        {"wall", ""},
        {".png", ""},             // the only '.' is the first character
        {"data/.hidden", ""},
        {"data.d/wall", ""},      // a '.' in a directory is no extension
        {"../img\\wall.bmp", "../img\\wall_za.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(overlayPathFor(c.path), c.overlay) << c.path;
}

}  // namespace
