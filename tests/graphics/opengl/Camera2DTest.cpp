// The camera's view box and its mapping between the world and the view,
// without GL.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SpatialType.h"
#include "graphics/opengl/Camera2D.h"

using Project::Math::Vector2;
using Project::OpenGL::Camera2D;
namespace Spatial = Project::Spatial;

namespace {

void expectNear(const Vector2& actual, const Vector2& expected, const char* what) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

// Centre (10, 0) and size 100 x 50 give half sizes 50 and 25, so the view spans x -40..60 and y
// -25..25; world (60, 25) is then the top-right view fraction (1, 1), view (0, 0) is world (-40,
// -25), and screen (0.5, 0.5) lands on the centre.
TEST(Camera2D, MapsBetweenWorldAndViewFractions) {
    Camera2D camera;
    camera.setCenter(Vector2(10, 0));
    camera.setSize(100, 50);
    EXPECT_EQ(camera.worldToView(Vector2(60, 25)), Vector2(1, 1));
    EXPECT_EQ(camera.viewToWorld(Vector2(0, 0)), Vector2(-40, -25));
    EXPECT_EQ(camera.mapScreenPosition(Vector2(0.5, 0.5)), Vector2(10, 0));
    EXPECT_EQ(camera.getHalfWidth(), 50);
    EXPECT_EQ(camera.getHalfHeight(), 25);

    // Turned a quarter: the screen's right is world +y.
    camera.setDirection(Vector2(0, 3));
    // The direction (0, 3) counts as (0, 1), and up is that direction turned a quarter
    // counter-clockwise.
    EXPECT_EQ(camera.getUp(), Vector2(-1, 0));
    // World (10, 50) lies 50 from the centre along the direction (half the 100 width, so x
    // fraction 0.5 + 0.5 = 1) and 0 along up (y fraction 0.5).
    EXPECT_EQ(camera.worldToView(Vector2(10, 50)), Vector2(1, 0.5));
    // The rotation brings rounding into play, so the round trip is compared within a tolerance.
    expectNear(camera.viewToWorld(camera.worldToView(Vector2(3, -7))), Vector2(3, -7), "round trip");
}

// With the default direction the 100 x 50 camera sits at the origin as an axis-aligned box from
// -50 to 50 in x and -25 to 25 in y.
TEST(Camera2D, ViewBoxFollowsTheOrientation) {
    Camera2D camera;
    camera.setSize(100, 50);
    EXPECT_EQ(camera.getHeldShape().getType(), Spatial::TypeAlignedBox);
    EXPECT_EQ(camera.getMinX(), -50);
    EXPECT_EQ(camera.getMaxY(), 25);

    // A quarter turn keeps an aligned box but swaps its extents, giving x -25..25 and y -50..50.
    camera.setDirection(Vector2(0, 2));
    EXPECT_EQ(camera.getDirection(), Vector2(0, 1));
    EXPECT_EQ(camera.getOrientation(), Camera2D::alongPlusY);
    EXPECT_EQ(camera.getHeldShape().getType(), Spatial::TypeAlignedBox);
    EXPECT_EQ(camera.getMinX(), -25);  // sides swapped
    EXPECT_EQ(camera.getMaxY(), 50);

    camera.setDirection(Vector2(1, 1));
    EXPECT_EQ(camera.getOrientation(), Camera2D::turned);
    ASSERT_EQ(camera.getHeldShape().getType(), Spatial::TypeOrientedBox);
    // The address is kept so later turns can be checked to reuse this oriented box rather than
    // build a new one.
    const Spatial::SpatialObject2D* turnedBox = &camera.getHeldShape();

    // Turning further keeps the oriented box, turned and re-centred.
    camera.setCenter(Vector2(7, -3));
    camera.setDirection(Vector2(1, 2));
    ASSERT_EQ(&camera.getHeldShape(), turnedBox);
    const auto& box = static_cast<const Spatial::OrientedBox2D&>(camera.getHeldShape());
    expectNear(box.getDirection(), Vector2(1, 2).normalized(), "box direction");
    expectNear(static_cast<const Spatial::SpatialObject2D&>(box).getCenter(), Vector2(7, -3), "box centre");
    // The oriented box keeps the camera's own width and height whatever the angle.
    EXPECT_EQ(box.getBoxWidth(), 100);
    EXPECT_EQ(box.getBoxHeight(), 50);
    EXPECT_EQ(camera.getCenter(), Vector2(7, -3));

    // Nothing changes for a zero direction, or a size it already has.
    camera.setDirection(Vector2(0, 0));
    // A zero direction is ignored, and setting the size it already has leaves the held shape in
    // place.
    camera.setSize(100, 50);
    camera.setWidth(100);
    EXPECT_EQ(&camera.getHeldShape(), turnedBox);
    expectNear(camera.getDirection(), Vector2(1, 2).normalized(), "direction");
}

// Both directions along each axis are covered, plus two diagonals; the loop index gives bit 0 as
// right and bit 1 as top, so the four corners are view fractions (0, 0), (1, 0), (0, 1) and (1,
// 1).
TEST(Camera2D, CornersAndCoverageMatchTheViewInEveryOrientation) {
    const Vector2 directions[] = {Vector2(1, 0), Vector2(0, 1), Vector2(0, -1), Vector2(-1, 0),
                                  Vector2(1, 1), Vector2(-2, 1)};
    for (const Vector2& direction : directions) {
        Camera2D camera;
        camera.setCenter(Vector2(30, -20));
        camera.setSize(80, 40);
        camera.setDirection(direction);
        for (int corner = 0; corner < 4; ++corner) {
            bool right = corner & 1, top = corner & 2;
            expectNear(camera.getViewCorner(right, top), camera.viewToWorld(Vector2(right, top)), "corner");
        }
        // Points just inside and just outside the view fractions check containment along both view
        // axes.
        EXPECT_TRUE(camera.containsPoint(camera.viewToWorld(Vector2(0.95, 0.05))));
        EXPECT_TRUE(camera.containsPoint(camera.viewToWorld(Vector2(0.02, 0.98))));
        EXPECT_FALSE(camera.containsPoint(camera.viewToWorld(Vector2(1.05, 0.5))));
        EXPECT_FALSE(camera.containsPoint(camera.viewToWorld(Vector2(0.5, -0.05))));
    }
}

TEST(Camera2D, MovingCopyingAndExpanding) {
    Camera2D camera;
    camera.setSize(100, 50);
    // The translations add up: (5, 5) + (5, -5) moves the centre to (10, 0), so min x is 10 - 50 =
    // -40.
    camera.translate(Vector2(5, 5));
    camera.translate(Vector2(5, -5));
    EXPECT_EQ(camera.getCenter(), Vector2(10, 0));
    EXPECT_EQ(camera.getMinX(), -40);
    // setPosition replaces the centre, so min y becomes 100 - 25 = 75.
    camera.setPosition(Vector2(0, 100));
    EXPECT_EQ(camera.getMinY(), 75);

    // The margin is added on both sides: 100 + 2·5 = 110 wide, 50 + 2·10 = 70 high, same centre,
    // min x -55; the source camera keeps its size.
    Camera2D expanded = camera.expandedCopy(Vector2(5, 10));
    EXPECT_EQ(expanded.getViewWidth(), 110);
    EXPECT_EQ(expanded.getViewHeight(), 70);
    EXPECT_EQ(expanded.getCenter(), Vector2(0, 100));
    EXPECT_EQ(expanded.getMinX(), -55);
    EXPECT_EQ(camera.getViewWidth(), 100);

    camera.setDirection(Vector2(1, 1));
    Camera2D copy(camera);
    Camera2D assigned;
    assigned = camera;
    // Copy construction and assignment both give the copy its own oriented box at a different
    // address, with the same extents and centre.
    for (const Camera2D* other : {&copy, &assigned}) {
        EXPECT_EQ(other->getOrientation(), Camera2D::turned);
        EXPECT_EQ(other->getHeldShape().getType(), Spatial::TypeOrientedBox);
        EXPECT_NE(&other->getHeldShape(), &camera.getHeldShape());
        EXPECT_EQ(other->getMinX(), camera.getMinX());
        EXPECT_EQ(other->getCenter(), camera.getCenter());
    }
    EXPECT_EQ(camera.getType(), Spatial::TypeInheritor);
}

}  // namespace
