/*
 * Checks LineSegment2D as a shape with no inside. The tests cover intersection and relations,
 * placement with the start as position, the two-vertex one-edge views, turns about the start,
 * distances including a zero-length segment, ray casts and their normals, and sweeping and
 * cloning. Each test builds its own segments, so nothing is shared between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/math/Angle.h"
#include "foundation/math/Ray2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Triangle2D.h"
#include "SpatialTestShapes.h"

using namespace Project::Spatial;
using Project::Math::AngleDelta;
using Project::Math::PI;
using Project::Math::Ray2D;
using Project::Math::RayHit2D;
using Project::Math::Vector2;
using SpatialTest::PointShape;

namespace {

TEST(LineSegment2D, IntersectionWithSegments) {
    struct Case {
        Vector2 a1, a2, b1, b2;
        bool meet;
    };
    // Each case is a segment a1-a2, a segment b1-b2 and whether they should meet; sharing only an
    // end point, as in the fourth case, counts as meeting.
    for (const Case& c : {Case{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
                          Case{{0, 0}, {1, 0}, {2, 0}, {3, 0}, false},
                          Case{{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},  // collinear overlap
                          Case{{0, 0}, {1, 1}, {1, 1}, {2, 0}, true},   // touching ends
                          Case{{0, 0}, {2, 0}, {1, -1}, {1, 1}, true},
                          Case{{0, 0}, {2, 0}, {1, 1}, {1, 3}, false}}) {
        LineSegment2D a(c.a1, c.a2);
        LineSegment2D b(c.b1, c.b2);
        // The streamed start point names the failing case, and the reversed call below checks that
        // the answer does not depend on which segment asks.
        EXPECT_EQ(a.intersects(b), c.meet) << c.a1.x() << "," << c.a1.y();
        EXPECT_EQ(b.intersects(a), c.meet);
        EXPECT_EQ(a.getRelation(b), c.meet ? RelationIntersects : RelationApart);
    }
}

// With no area, neither a point on the segment, its own first half, nor a point shape at its
// midpoint counts as contained or intersecting.
TEST(LineSegment2D, HasNoInside) {
    LineSegment2D segment(Vector2(0, 0), Vector2(2, 0));
    EXPECT_FALSE(segment.containsPoint(Vector2(0, 0)));
    EXPECT_FALSE(segment.containsPoint(Vector2(1, 0)));
    EXPECT_FALSE(segment.contains(LineSegment2D(Vector2(0, 0), Vector2(1, 0))));
    PointShape onIt(TypeVertex, Vector2(1, 0));
    EXPECT_FALSE(segment.intersects(onIt));
    EXPECT_EQ(segment.getRelation(onIt), RelationApart);
    EXPECT_EQ(segment.getArea(), 0.0);
}

// The first segment lies wholly within the triangle (x + y < 4) and still intersects it; the
// second crosses its edge x = 0.
TEST(LineSegment2D, IntersectionWithPolygonsGoesThroughThePolygon) {
    Triangle2D triangle(Vector2(0, 0), Vector2(4, 0), Vector2(0, 4));
    EXPECT_TRUE(LineSegment2D(Vector2(1, 1), Vector2(1.5, 1)).intersects(triangle));  // inside
    EXPECT_TRUE(LineSegment2D(Vector2(-1, 1), Vector2(1, 1)).intersects(triangle));
    EXPECT_FALSE(LineSegment2D(Vector2(5, 5), Vector2(6, 5)).intersects(triangle));
}

TEST(LineSegment2D, PlacementAndBounds) {
    LineSegment2D segment(Vector2(0, 0), Vector2(1, 0));
    // setPosition moves only the start while the end stays at (1, 0). The centre is then the
    // midpoint (3, 2.5), the bounds span x 1..5 (width 4), and end minus start is (-4, -5).
    segment.setPosition(Vector2(5, 5));
    EXPECT_EQ(segment.getStart(), Vector2(5, 5));
    EXPECT_EQ(segment.getEnd(), Vector2(1, 0));
    EXPECT_EQ(segment.getPosition(), Vector2(5, 5));
    EXPECT_EQ(segment.getCenter(), Vector2(3, 2.5));
    EXPECT_EQ(segment.getMinX(), 1.0);
    EXPECT_EQ(segment.getMaxY(), 5.0);
    EXPECT_EQ(segment.getWidth(), 4.0);
    EXPECT_EQ(segment.getVector(), Vector2(-4, -5));

    segment.translate(Vector2(-1, 0));
    EXPECT_EQ(segment.getStart(), Vector2(4, 5));
    EXPECT_EQ(segment.getEnd(), Vector2(0, 0));
    // setCenter shifts both ends by the centre's move from (2, 2.5) to (0, 0), taking the start
    // from (4, 5) to (2, 2.5).
    segment.setCenter(Vector2(0, 0));
    EXPECT_EQ(segment.getStart(), Vector2(2, 2.5));

    LineSegment2D mirrored(Vector2(1, 1), Vector2(3, 2));
    // mirrorX(0) maps x to -x and mirrorY(1) maps y to 2 - y, so (3, 2) becomes (-3, 2) and then
    // (-3, 0).
    mirrored.mirrorX(0);
    EXPECT_EQ(mirrored.getStart(), Vector2(-1, 1));
    EXPECT_EQ(mirrored.getEnd(), Vector2(-3, 2));
    mirrored.mirrorY(1);
    EXPECT_EQ(mirrored.getEnd(), Vector2(-3, 0));
    EXPECT_EQ(LineSegment2D(Vector2(0, 0), Vector2(3, 4)).getLength(), 5.0);
}

TEST(LineSegment2D, VertexInterfaces) {
    LineSegment2D segment(Vector2(0, 0), Vector2(4, 2));
    EXPECT_EQ(segment.getVertexCount(), 2u);
    EXPECT_EQ(segment.getEdgeCount(), 1u);
    EXPECT_EQ(segment.getVertex(1), Vector2(4, 2));
    LineSegment2D edge = segment.getEdge(0);
    EXPECT_EQ(edge.getStart(), Vector2(0, 0));
    EXPECT_EQ(edge.getEnd(), Vector2(4, 2));
    // pointAtPerimeter is start plus t times (4, 2): 0.25 gives (1, 0.5), and 1.5 is not clamped,
    // giving (6, 3) past the end.
    EXPECT_EQ(segment.pointAtPerimeter(0.25), Vector2(1, 0.5));
    EXPECT_EQ(segment.pointAtPerimeter(1.5), Vector2(6, 3));

    segment.moveVertex(0, Vector2(1, 1));
    segment.setVertex(1, Vector2(7, 7));
    EXPECT_EQ(segment.getStart(), Vector2(1, 1));
    EXPECT_EQ(segment.getEnd(), Vector2(7, 7));
}

TEST(LineSegment2D, TurnsAboutItsStart) {
    // Turns pivot on the start, so the end's offset (2, 0) becomes (0, 2) and the end lands at (1,
    // 3). The angle-based turn is compared within 1e-12 because a floating-point quarter turn is
    // not exact.
    LineSegment2D exact(Vector2(1, 1), Vector2(3, 1));
    LineSegment2D turned = exact;
    exact.rotate90();
    turned.rotate(AngleDelta(PI / 2));
    EXPECT_EQ(exact.getStart(), Vector2(1, 1));
    EXPECT_EQ(exact.getEnd(), Vector2(1, 3));
    EXPECT_EQ(turned.getStart(), Vector2(1, 1));
    EXPECT_NEAR(turned.getEnd().x(), 1, 1e-12);
    EXPECT_NEAR(turned.getEnd().y(), 3, 1e-12);

    // The clockwise turn restores (3, 1); the half turn then sends offset (2, 0) to (-2, 0),
    // giving (-1, 1).
    exact.rotate90Clockwise();
    EXPECT_EQ(exact.getEnd(), Vector2(3, 1));
    exact.rotate180();
    EXPECT_EQ(exact.getEnd(), Vector2(-1, 1));
    EXPECT_EQ(exact.getPivot(), Vector2(1, 1));
}

TEST(LineSegment2D, Distances) {
    LineSegment2D segment(Vector2(0, 0), Vector2(2, 0));
    // The closest point is clamped to the segment: (5, 5) projects past the end and gives (2, 0),
    // while (1, 3) projects straight down to (1, 0).
    EXPECT_EQ(segment.closestBoundaryPoint(Vector2(5, 5)), Vector2(2, 0));
    EXPECT_EQ(segment.closestBoundaryPoint(Vector2(1, 3)), Vector2(1, 0));
    EXPECT_EQ(segment.distanceToPoint(Vector2(1, 3), true), 3.0);
    EXPECT_EQ(segment.distanceToPoint(Vector2(1, 3), false), 3.0);  // the midpoint

    LineSegment2D parallel(Vector2(0, 2), Vector2(2, 2));
    EXPECT_EQ(segment.squaredDistanceFrom(parallel), 4.0);
    LineSegment2D crossing(Vector2(1, -1), Vector2(1, 1));
    EXPECT_EQ(segment.squaredDistanceFrom(crossing), 0.0);

    // Other kinds are asked in turn.
    ConvexPolygon2D square;
    // The unit square spans y 3..4 over x 0..1, so its bottom edge is 3 above the segment: squared
    // 9, distance 3.
    for (Vector2 v : {Vector2(0, 3), Vector2(1, 3), Vector2(1, 4), Vector2(0, 4)}) {
        square.appendVertex(v);
    }
    EXPECT_EQ(segment.squaredDistanceFrom(square), 9.0);
    EXPECT_EQ(segment.distanceTo(square, true), 3.0);
    EXPECT_EQ(segment.distanceTo(crossing, true), 0.0);

    // A point-like segment measures without not-a-number.
    LineSegment2D dot(Vector2(5, 0), Vector2(5, 0));
    // The zero-length segment at (5, 0) is its own closest point, and it is 3 from the end (2, 0),
    // so the squared distance is 9.
    EXPECT_EQ(dot.closestBoundaryPoint(Vector2(5, 1)), Vector2(5, 0));
    EXPECT_EQ(segment.squaredDistanceFrom(dot), 9.0);
}

TEST(LineSegment2D, RayCasts) {
    LineSegment2D segment(Vector2(-1, 0), Vector2(1, 0));
    // The ray (0, -1) + t(0, 1) reaches y = 0 at t = 1, at (0, 0); the normal points back toward
    // the origin below.
    RayHit2D hit = segment.castRayOutside(Ray2D(Vector2(0, -1), Vector2(0, 1)));
    EXPECT_TRUE(hit.hit);
    EXPECT_EQ(hit.t, 1.0);
    EXPECT_EQ(hit.normal, Vector2(0, -1));
    EXPECT_EQ(hit.point, Vector2(0, 0));

    // From above the normal faces up; castRay is the same for a segment.
    RayHit2D fromAbove = segment.castRay(Ray2D(Vector2(0.5, 4), Vector2(0, -2)));
    // t counts in units of the direction vector: 4 - 2t = 0 gives t = 2, though the ray travels 4.
    EXPECT_EQ(fromAbove.t, 2.0);
    EXPECT_EQ(fromAbove.normal, Vector2(0, 1));

    Ray2D bounded(Vector2(0, -1), Vector2(0, 1));
    bounded.setHasMax(true);
    bounded.setMax(0.5);
    // Capping the ray at t = 0.5 stops it before the hit at t = 1; the next ray, at x = 3, passes
    // beyond the end at x = 1.
    EXPECT_FALSE(segment.castRayOutside(bounded).hit);
    EXPECT_FALSE(segment.castRayOutside(Ray2D(Vector2(3, -1), Vector2(0, 1))).hit);
    // Parallel rays never cross.
    EXPECT_FALSE(segment.castRayOutside(Ray2D(Vector2(-5, 0), Vector2(1, 0))).hit);

    // A segment of zero length has no direction to give a normal: a miss.
    LineSegment2D dot(Vector2(0, 0), Vector2(0, 0));
    EXPECT_FALSE(dot.castRayOutside(Ray2D(Vector2(0, -1), Vector2(0, 1))).hit);
}

TEST(LineSegment2D, SweepAndClone) {
    LineSegment2D segment(Vector2(0, 0), Vector2(1, 0));
    // Sweeping along (0, 1) yields a polygon whose vertices run start, end, end plus offset, start
    // plus offset.
    std::unique_ptr<SpatialObject2D> swept = segment.sweep(Vector2(0, 1));
    ASSERT_EQ(swept->getType(), TypePolygon);
    const ConvexPolygon2D& area = dynamic_cast<const ConvexPolygon2D&>(*swept);
    std::vector<Vector2> points;
    for (std::uint32_t i = 0; i < area.getVertexCount(); ++i) points.push_back(area.getVertex(i));
    EXPECT_EQ(points, (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));

    std::unique_ptr<SpatialObject2D> copy = segment.clone();
    ASSERT_EQ(copy->getType(), TypeLineSegment);
    EXPECT_EQ(dynamic_cast<const LineSegment2D&>(*copy).getEnd(), Vector2(1, 0));
}

}  // namespace
