/*
 * Checks OrientedBox2D, a rectangle given by width, height, a corner and a unit direction whose
 * perpendicular (-y, x) is its second axis. Its four vertices run corner, corner plus height, far
 * corner, corner plus width, and its bounds come from them. Editing sees only two handles, the
 * corner and the far corner, while drawing sees four. Other tests cover sizes flipped by setters,
 * mirrors, bounding operations, notifications, relations with circles and boxes, turns about the
 * corner, ray casts and random sampling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "foundation/math/RandomGenerator.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/math/Ray2D.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"
#include "SpatialTestShapes.h"

using namespace Project::Spatial;
using Project::Math::Ray2D;
using Project::Math::RayHit2D;
using SpatialTest::RecordingContainer;
using SpatialTest::Vector2;

namespace {

void expectNear(const Vector2& actual, const Vector2& expected, const char* what) {
    // Compares each coordinate within 1e-12 and names the failing value.
    EXPECT_NEAR(actual.x(), expected.x(), 1e-12) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-12) << what;
}

// The area a box covers, as its axis-aligned bounds (for boxes along the axes).
void expectCovers(const OrientedBox2D& box, Vector2 min, Vector2 max) {
    // Comparing bounds checks only the area covered, whatever corner, sizes and direction the box
    // keeps after an edit.
    expectNear(Vector2(box.getMinX(), box.getMinY()), min, "min");
    expectNear(Vector2(box.getMaxX(), box.getMaxY()), max, "max");
}

// A 2 by 1 box at the origin along +x, covering x 0..2 and y 0..1.
OrientedBox2D unitFrameBox() { return OrientedBox2D(2, 1, Vector2(0, 0), Vector2(1, 0)); }

TEST(OrientedBox2D, VerticesCentreAndArea) {
    OrientedBox2D box = unitFrameBox();
    const std::vector<Vector2> expected{Vector2(0, 0), Vector2(0, 1), Vector2(2, 1), Vector2(2, 0)};
    // With direction (1, 0) the second axis is (0, 1), so the vertices go (0, 0), up to (0, 1),
    // across to (2, 1) and down to (2, 0), clockwise with y up.
    for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(box.getVertex(i), expected[i]) << i;
    // An index past 3 gives the last vertex, (2, 0); wrapping would have given 9 mod 4 = 1, that
    // is (0, 1).
    EXPECT_EQ(box.getVertex(9), Vector2(2, 0));
    EXPECT_EQ(box.getCenter(), Vector2(1, 0.5));
    EXPECT_EQ(box.getPosition(), Vector2(0, 0));
    EXPECT_EQ(box.getArea(), 2.0);
    EXPECT_TRUE(box.isClockwise());
    EXPECT_EQ(box.getType(), TypeOrientedBox);

    // Negative sizes are magnitudes; a zero direction falls back to +x.
    OrientedBox2D odd(-2, -1, Vector2(1, 1), Vector2(0, 0));
    EXPECT_EQ(odd.getBoxWidth(), 2.0);
    EXPECT_EQ(odd.getBoxHeight(), 1.0);
    // Negated sizes in the constructor leave the corner at (1, 1), unlike setBoxWidth further on.
    EXPECT_EQ(odd.getCorner(false, false), Vector2(1, 1));
    EXPECT_EQ(odd.getDirection(), Vector2(1, 0));
    // A zero direction keeps +x, and (0, 5) is normalised to (0, 1), whose second axis is (-1, 0).
    odd.setDirection(Vector2(0, 0));
    EXPECT_EQ(odd.getDirection(), Vector2(1, 0));
    odd.setDirection(Vector2(0, 5));
    EXPECT_EQ(odd.getDirection(), Vector2(0, 1));
    EXPECT_EQ(odd.getSecondAxis(), Vector2(-1, 0));
}

TEST(OrientedBox2D, TwoPointConstructionInTheDirectionsFrame) {
    struct Case {
        Vector2 a, b;
        Vector2 corner;
        double width, height;
    };
    const std::vector<Case> cases{
        {Vector2(2, 1), Vector2(0, 0), Vector2(0, 0), 2, 1},
        {Vector2(0, 0), Vector2(2, 1), Vector2(0, 0), 2, 1},
        {Vector2(2, 0), Vector2(0, 1), Vector2(0, 0), 2, 1},
        {Vector2(0, 1), Vector2(2, 0), Vector2(0, 0), 2, 1},
    };
    for (const Case& c : cases) {
        // Whichever opposite corners are given, and in either order, direction (3, 0) normalises
        // to (1, 0) and fixes the frame. The corner is then the lowest point in that frame, (0,
        // 0), with width 2 along x and height 1 across.
        OrientedBox2D box(c.a, c.b, Vector2(3, 0));
        EXPECT_EQ(box.getCorner(false, false), c.corner);
        EXPECT_EQ(box.getBoxWidth(), c.width);
        EXPECT_EQ(box.getBoxHeight(), c.height);
        EXPECT_EQ(box.getDirection(), Vector2(1, 0));
    }
}

TEST(OrientedBox2D, BoundsComeFromTheExtremeCorners) {
    // Width 2 along (0, 1) and height 1 along the second axis (-1, 0) cover x -1..0 and y 0..2.
    OrientedBox2D upright(2, 1, Vector2(0, 0), Vector2(0, 1));
    EXPECT_EQ(upright.getMinX(), -1.0);
    EXPECT_EQ(upright.getMaxX(), 0.0);
    EXPECT_EQ(upright.getMinY(), 0.0);
    EXPECT_EQ(upright.getMaxY(), 2.0);
    // getWidth / getHeight are the bounds' extents, not the box's own.
    EXPECT_EQ(upright.getWidth(), 1.0);
    EXPECT_EQ(upright.getHeight(), 2.0);

    // Every 15 degrees the bounds must exactly equal the extremes of the four vertices, so they
    // have to come from the same vertex values.
    for (double degrees = 0; degrees < 360; degrees += 15) {
        double a = degrees * M_PI / 180.0;
        OrientedBox2D box(3, 1, Vector2(1, -2), Vector2(std::cos(a), std::sin(a)));
        double minX = box.getVertex(0).x();
        double maxY = box.getVertex(0).y();
        for (std::uint32_t i = 1; i < 4; ++i) {
            minX = std::fmin(minX, box.getVertex(i).x());
            maxY = std::fmax(maxY, box.getVertex(i).y());
        }
        EXPECT_EQ(box.getMinX(), minX) << degrees;
        EXPECT_EQ(box.getMaxY(), maxY) << degrees;
    }
}

TEST(OrientedBox2D, SizesFlipOverThroughTheirSetters) {
    OrientedBox2D box(2, 1, Vector2(0, 0), Vector2(1, 0));
    // A negative width turns the box over at its corner: it now spans x -3..0 with width 3 and
    // corner (-3, 0). A negative height does the same across, giving (-3, -2).
    box.setBoxWidth(-3);
    EXPECT_EQ(box.getCorner(false, false), Vector2(-3, 0));
    EXPECT_EQ(box.getBoxWidth(), 3.0);
    box.setBoxHeight(-2);
    EXPECT_EQ(box.getCorner(false, false), Vector2(-3, -2));
    EXPECT_EQ(box.getBoxHeight(), 2.0);

    // A user edits the corner (0) and the far corner (1); the box then spans
    // the moved one and the other. Drawing and collision still see four.
    OrientedBox2D moved = unitFrameBox();
    Project::Spatial::VertexEditable& edited = moved;
    const Project::Spatial::VertexSequence& drawn = moved;
    // Through VertexEditable the box has two handles, the corner (0, 0) and the far corner (2, 1);
    // through VertexSequence it has four vertices.
    EXPECT_EQ(2u, edited.getVertexCount());
    EXPECT_EQ(4u, drawn.getVertexCount());
    EXPECT_EQ(Vector2(2, 1), edited.getVertex(1));
    // Moving the corner by (3, 0.5) puts it past the far corner in x, and the box spans the two: x
    // 2..3, y 0.5..1.
    moved.moveVertex(0, Vector2(3, 0.5));
    expectCovers(moved, Vector2(2, 0.5), Vector2(3, 1));
    moved = unitFrameBox();
    // The far corner moves by (1, 1) to (3, 2), so the cover is (0, 0)..(3, 2). Editable vertex 1
    // is that far corner, while drawn vertex 1 is the corner plus height, (0, 2).
    moved.moveVertex(1, Vector2(1, 1));
    expectCovers(moved, Vector2(0, 0), Vector2(3, 2));
    EXPECT_EQ(Vector2(3, 2), edited.getVertex(1));
    EXPECT_EQ(Vector2(0, 2), drawn.getVertex(1));
    moved = unitFrameBox();
    // Moving the far corner by (-3, -2) puts it at (-1, -1), across the corner, so the cover
    // becomes (-1, -1)..(0, 0).
    moved.moveVertex(1, Vector2(-3, -2));
    expectCovers(moved, Vector2(-1, -1), Vector2(0, 0));
    moved = unitFrameBox();
    // setVertex is absolute: a far corner at (5, -1) gives the cover (0, -1)..(5, 0).
    moved.setVertex(1, Vector2(5, -1));
    expectCovers(moved, Vector2(0, -1), Vector2(5, 0));
    moved = unitFrameBox();
    // Index 2 lies beyond the two handles, and the cover is expected to stay unchanged.
    moved.moveVertex(2, Vector2(1, 1));
    expectCovers(moved, Vector2(0, 0), Vector2(2, 1));
}

TEST(OrientedBox2D, MirrorsCoverTheMirrorImage) {
    OrientedBox2D box = unitFrameBox();
    // mirrorY(5) maps y to 10 - y, sending 0..1 to 9..10 with both sizes still positive; mirroring
    // again restores the cover. mirrorX(0) likewise sends x 0..2 to -2..0.
    box.mirrorY(5);
    expectCovers(box, Vector2(0, 9), Vector2(2, 10));
    EXPECT_EQ(box.getBoxWidth(), 2.0);
    EXPECT_EQ(box.getBoxHeight(), 1.0);
    box.mirrorY(5);
    expectCovers(box, Vector2(0, 0), Vector2(2, 1));

    box.mirrorX(0);
    expectCovers(box, Vector2(-2, 0), Vector2(0, 1));
    box.mirrorX(0);
    expectCovers(box, Vector2(0, 0), Vector2(2, 1));

    // A turned box: every vertex lands on a mirrored vertex.
    OrientedBox2D turned(3, 1, Vector2(1, 2), Vector2(1, 1));
    OrientedBox2D mirrored(turned);
    mirrored.mirrorX(4);
    // Each image is matched to its nearest mirrored vertex, so the vertex order after mirroring is
    // not checked.
    for (std::uint32_t i = 0; i < 4; ++i) {
        Vector2 image = turned.getVertex(i).mirroredHorizontally(4);
        double best = 1e9;
        for (std::uint32_t j = 0; j < 4; ++j) best = std::fmin(best, image.distanceTo(mirrored.getVertex(j)));
        EXPECT_NEAR(best, 0.0, 1e-12) << i;
    }
}

TEST(OrientedBox2D, BoundingOperations) {
    OrientedBox2D box = unitFrameBox();
    // (-1, 3) widens the box leftward and upward: the corner goes to (-1, 0), and the box spans x
    // -1..2 and y 0..3.
    box.includePoint(Vector2(-1, 3));
    EXPECT_EQ(box.getCorner(false, false), Vector2(-1, 0));
    EXPECT_EQ(box.getBoxWidth(), 3.0);
    EXPECT_EQ(box.getBoxHeight(), 3.0);

    box = unitFrameBox();
    // grow(2) adds 2 to each size, 1 on each side, giving 4 by 3 with the corner at (-1, -1).
    box.grow(2);
    EXPECT_EQ(box.getCorner(false, false), Vector2(-1, -1));
    EXPECT_EQ(box.getBoxWidth(), 4.0);
    EXPECT_EQ(box.getBoxHeight(), 3.0);
    // Shrinking past nothing turns the box over about the same centre.
    box.grow(-6);
    // The sizes become 4 - 6 = -2 and 3 - 6 = -3, leaving magnitudes 2 and 3 around the centre (1,
    // 0.5).
    EXPECT_EQ(box.getCenter(), Vector2(1, 0.5));
    EXPECT_EQ(box.getBoxWidth(), 2.0);
    EXPECT_EQ(box.getBoxHeight(), 3.0);

    box.setToPoint(Vector2(5, 5));
    // A single point gives zero area, and the direction afterwards is +x.
    EXPECT_EQ(box.getArea(), 0.0);
    EXPECT_EQ(box.getDirection(), Vector2(1, 0));
    box.setToBoundsOf(Triangle2D(Vector2(0, 0), Vector2(2, 0), Vector2(0, 3)));
    // The triangle's axis-aligned bounds give corner (0, 0), width 2 and height 3.
    EXPECT_EQ(box.getCorner(false, false), Vector2(0, 0));
    EXPECT_EQ(box.getBoxWidth(), 2.0);
    EXPECT_EQ(box.getBoxHeight(), 3.0);
}

TEST(OrientedBox2D, IncludePointInsideNotifiesNothing) {
    auto box = std::make_shared<OrientedBox2D>(2, 1, Vector2(0, 0), Vector2(1, 0));
    RecordingContainer container;
    container.add(box);
    // None of these changes the box: (1, 1) is already on its top edge, the width is already 2,
    // (4, 0) normalises to the current +x, and the offset is zero.
    box->includePoint(Vector2(1, 1));
    box->setBoxWidth(2);
    box->setDirection(Vector2(4, 0));
    box->translate(Vector2());
    EXPECT_TRUE(container.log.empty());
    // Mirroring about x = 1 maps the span 0..2 onto itself, yet the test still expects one bracket
    // of two entries.
    box->mirrorX(1);
    EXPECT_EQ(container.log.size(), 2u);  // one bracket for the whole mirror
}

TEST(OrientedBox2D, ContainmentAndCircles) {
    OrientedBox2D box = unitFrameBox();
    // Points on the edges count as inside, while a point 1e-7 above the top is outside.
    EXPECT_TRUE(box.containsPoint(Vector2(2, 0.5)));
    EXPECT_TRUE(box.containsPoint(Vector2(1, 1)));
    EXPECT_FALSE(box.containsPoint(Vector2(1, 1.0000001)));

    struct Case {
        Vector2 centre;
        double radius;
        int relation;
    };
    // Against the 2 by 1 box, radius 0.5 at the centre touches top and bottom yet fits, and the
    // circle at x -1.1 reaches only -0.1. The diagonal centres are 0.9 * sqrt(2) (about 1.27) and
    // 0.7 * sqrt(2) (about 0.99) from the corner (0, 0), against radius 1.
    const std::vector<Case> cases{
        {Vector2(1, 0.5), 0.5, RelationContains},
        {Vector2(1, 0.5), 0.6, RelationIntersects},
        {Vector2(-1.1, 0.5), 1, RelationApart},
        {Vector2(-0.5, 0.5), 1, RelationIntersects},
        // Diagonally off the corner: within the enlarged square but not
        // touching, so apart.
        {Vector2(-0.9, -0.9), 1, RelationApart},
        {Vector2(-0.7, -0.7), 1, RelationIntersects},
    };
    for (const Case& c : cases) {
        Circle circle(c.centre, c.radius);
        EXPECT_EQ(box.getRelation(circle), c.relation) << c.centre.x() << "," << c.centre.y();
        EXPECT_EQ(box.intersects(circle), c.relation != RelationApart);
        EXPECT_EQ(circle.intersects(box), c.relation != RelationApart);
        EXPECT_EQ(box.contains(circle), c.relation == RelationContains);
    }

    // The same box turned by 45 degrees.
    OrientedBox2D turned(2, 2, Vector2(0, 0), Vector2(1, 1));
    // (0, 1.4) is near the centre, so radius 0.4 fits. The circle at (0, -1) is 1 from the bottom
    // tip, beyond its radius 0.5. (0, 2) lies inside, while (1, 0) sits beside the tip.
    EXPECT_EQ(turned.getRelation(Circle(Vector2(0, 1.4), 0.4)), RelationContains);
    EXPECT_EQ(turned.getRelation(Circle(Vector2(0, -1), 0.5)), RelationApart);
    EXPECT_TRUE(turned.intersects(Vertex2D(Vector2(0, 2))));
    EXPECT_FALSE(turned.intersects(Vertex2D(Vector2(1, 0))));
    // At y = 0.5 the diamond's half-width is 0.5, enough for x -0.2..0.2. The large box covers the
    // diamond's bounds, x within sqrt(2) either side and y 0..2 sqrt(2).
    EXPECT_EQ(turned.getRelation(AlignedBox2D(Vector2(-0.2, 0.5), Vector2(0.2, 1))), RelationContains);
    EXPECT_EQ(AlignedBox2D(Vector2(-2, 0), Vector2(2, 3)).getRelation(turned), RelationContains);
}

TEST(OrientedBox2D, TurnsAboutItsCorner) {
    // Turns pivot on the corner (1, 1). The direction goes to (0, 1), then (0, -1) after the half
    // turn, then (-1, 0) clockwise; the turn by PI is compared within tolerance.
    OrientedBox2D box(2, 1, Vector2(1, 1), Vector2(1, 0));
    box.rotate90();
    EXPECT_EQ(box.getCorner(false, false), Vector2(1, 1));
    EXPECT_EQ(box.getDirection(), Vector2(0, 1));
    EXPECT_EQ(box.getPivot(), Vector2(1, 1));
    box.rotate180();
    EXPECT_EQ(box.getDirection(), Vector2(0, -1));
    box.rotate90Clockwise();
    EXPECT_EQ(box.getDirection(), Vector2(-1, 0));
    box.rotate(Project::Math::AngleDelta(M_PI));
    expectNear(box.getDirection(), Vector2(1, 0), "half turn");
    // setUpDirection normalises (0, -3) into the second axis (0, -1).
    box.setUpDirection(Vector2(0, -3));
    EXPECT_EQ(box.getSecondAxis(), Vector2(0, -1));
}

TEST(OrientedBox2D, RaysHitTheNearestEdge) {
    OrientedBox2D box(2, 2, Vector2(0, 0), Vector2(1, 1));  // a diamond up to (0, 2.83)
    // The ray at y = 1 meets the lower-left side, on the line y = -x, at x = -1, which is t = 4
    // from x = -5; the normal is that side's outward one. The ray at y = -1 passes below the
    // bottom tip.
    RayHit2D hit = box.castRay(Ray2D(Vector2(-5, 1), Vector2(1, 0)));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.t, 4.0, 1e-12);
    expectNear(hit.normal, Vector2(-1, -1).normalized(), "normal");
    EXPECT_FALSE(box.castRay(Ray2D(Vector2(-5, -1), Vector2(1, 0))).hit);
}

TEST(OrientedBox2D, RandomPointsSpanTheBoxItself) {
    // A long thin box turned by 30 degrees: its own extents, not those of its
    // bounds, must bound the points.
    OrientedBox2D box(10, 1, Vector2(2, 3), Vector2(std::cos(M_PI / 6), std::sin(M_PI / 6)));
    // Uses a fixed seed of 11 and 500 samples. Each point is projected into the box's own frame
    // with toLocalX and toLocalY and must lie within 0..10 by 0..1, give or take 1e-9.
    Project::Math::RandomGenerator generator(11);
    double lowX = 1e9, highX = -1e9, lowY = 1e9, highY = -1e9;
    for (int i = 0; i < 500; ++i) {
        Vector2 p = Project::Math::randomPointInOrientedBox(generator, box);
        double x = box.toLocalX(p);
        double y = box.toLocalY(p);
        EXPECT_GE(x, -1e-9);
        EXPECT_LE(x, 10 + 1e-9);
        EXPECT_GE(y, -1e-9);
        EXPECT_LE(y, 1 + 1e-9);
        lowX = std::fmin(lowX, x);
        highX = std::fmax(highX, x);
        lowY = std::fmin(lowY, y);
        highY = std::fmax(highY, y);
    }
    // And the points reach across the whole box.
    EXPECT_LT(lowX, 0.2);
    EXPECT_GT(highX, 9.8);
    EXPECT_LT(lowY, 0.05);
    EXPECT_GT(highY, 0.95);
}

}  // namespace
