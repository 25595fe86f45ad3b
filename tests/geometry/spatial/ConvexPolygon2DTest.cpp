/*
 * Checks ConvexPolygon2D and Triangle2D against the same expectations. Inside tests include
 * boundary points only for counter-clockwise winding, and collinear vertices change the answer
 * when the order is reversed. Other tests cover winding detection, perimeter parameters, sweeps,
 * area, bounds, vertex edits, rotations about vertex 0, relations, distances and ray casts. A
 * final test checks the random point helpers. Polygons are built from initializer lists through a
 * List iterator and compared as vertex vectors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "foundation/container/List.h"
#include "foundation/math/Angle.h"
#include "foundation/math/RandomGenerator.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/math/Ray2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Triangle2D.h"

using namespace Project::Spatial;
using Project::Container::List;
using Project::Math::AngleDelta;
using Project::Math::PI;
using Project::Math::Ray2D;
using Project::Math::RayHit2D;
using Project::Math::Vector2;

namespace {

// The ConvexPolygon2D constructor takes an iterator, so the points go through a List first.
ConvexPolygon2D polygon(std::initializer_list<Vector2> points) {
    List<Vector2> list;
    for (const Vector2& p : points) list.add(p);
    return ConvexPolygon2D(list.getIterator());
}

// Copies vertices in index order so a whole polygon can be compared with one EXPECT_EQ.
std::vector<Vector2> vertices(const BaseConvexPolygon2D& shape) {
    std::vector<Vector2> out;
    for (std::uint32_t i = 0; i < shape.getVertexCount(); ++i) out.push_back(shape.getVertex(i));
    return out;
}

// This square is counter-clockwise. Tests that edit it copy it first, because it is const and
// shared.
const ConvexPolygon2D unitSquare = polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});

// --- Containment ---

TEST(ConvexPolygon2D, PointsOnEdgesCountOnlyForCounterClockwiseWinding) {
    Triangle2D ccw(Vector2(0, 0), Vector2(2, 0), Vector2(0, 2));
    Triangle2D cw(Vector2(0, 0), Vector2(0, 2), Vector2(2, 0));
    ConvexPolygon2D ccwPolygon = polygon({{0, 0}, {2, 0}, {0, 2}});
    ConvexPolygon2D cwPolygon = polygon({{0, 0}, {0, 2}, {2, 0}});
    struct Case {
        Vector2 point;
        bool insideCcw;
        bool insideCw;
    };
    // Each triangle is tested as both a Triangle2D and a ConvexPolygon2D, with the same vertices
    // listed in both orders. The interior point is inside for both windings; boundary points are
    // inside only for the counter-clockwise one.
    for (const Case& c : {Case{{0.5, 0.5}, true, true},
                          Case{{1, 0}, true, false},    // on an edge
                          Case{{1, 1}, true, false},    // on the slanted edge
                          Case{{0, 0}, true, false},    // a vertex
                          Case{{1.5, 1}, false, false},
                          Case{{-0.1, 1}, false, false}}) {
        EXPECT_EQ(ccw.containsPoint(c.point), c.insideCcw) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(ccwPolygon.containsPoint(c.point), c.insideCcw) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(cw.containsPoint(c.point), c.insideCw) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(cwPolygon.containsPoint(c.point), c.insideCw) << c.point.x() << "," << c.point.y();
    }
}

TEST(ConvexPolygon2D, CollinearVerticesKeepCounterClockwisePolygonsWhole) {
    // (1, 0) is collinear on the bottom edge; in counter-clockwise order the rectangle still
    // contains its interior.
    ConvexPolygon2D rectangle = polygon({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}});
    EXPECT_TRUE(rectangle.containsPoint(Vector2(1, 0.5)));
    EXPECT_TRUE(rectangle.containsPoint(Vector2(1.9, 0.9)));
    EXPECT_FALSE(rectangle.containsPoint(Vector2(2.1, 0.5)));
    // Listed the other way round, the collinear vertices leave no inside.
    ConvexPolygon2D reversed = polygon({{0, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}});
    // Even the interior point (1, 0.5) is rejected, as well as the edge point and the far point.
    for (Vector2 p : {Vector2(1, 0.5), Vector2(0.1, 0.1), Vector2(1, 0), Vector2(3, 3)}) {
        EXPECT_FALSE(reversed.containsPoint(p)) << p.x() << "," << p.y();
    }
}

// --- Winding, perimeter, sweep, area ---

TEST(ConvexPolygon2D, Winding) {
    // (0,0) → (0,1) → (1,1) turns right, which gives clockwise.
    EXPECT_TRUE(polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).isClockwise());
    EXPECT_FALSE(unitSquare.isClockwise());
    // Three collinear points make no turn, and the result is not clockwise.
    EXPECT_FALSE(polygon({{0, 0}, {1, 1}, {2, 2}}).isClockwise());
    // The first corner is straight; the answer comes from the first real turn.
    EXPECT_TRUE(polygon({{2, 0}, {1, 0}, {0, 0}, {0, 1}, {2, 1}}).isClockwise());
    EXPECT_FALSE(polygon({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}).isClockwise());

    ConvexPolygon2D mirrored = unitSquare;
    // mirrorX(3) maps x to 6 - x, so (1, 0) becomes (5, 0), and the mirrored order runs clockwise.
    mirrored.mirrorX(3);
    EXPECT_TRUE(mirrored.isClockwise());
    EXPECT_EQ(mirrored.getVertex(1), Vector2(5, 0));
    Triangle2D triangle(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1));
    EXPECT_FALSE(triangle.isClockwise());
    // mirrorY(0) negates y: (0, 1) becomes (0, -1) and the winding flips.
    triangle.mirrorY(0);
    EXPECT_TRUE(triangle.isClockwise());
    EXPECT_EQ(triangle.getVertex(2), Vector2(0, -1));
}

TEST(ConvexPolygon2D, PointAtPerimeterSharesTheRangeByEdges) {
    struct Case {
        double t;
        Vector2 expected;
    };
    // Each of the four edges gets a quarter of the range. For t = 0.625, 0.625 × 4 = 2.5, which is
    // halfway along edge 2, from (1,1) to (0,1): (0.5, 1). Values outside [0,1] extend along an
    // end edge. For t = -0.25 the result is (-1, 0) on edge 0. For t = 1.25, 1.25 × 4 = 5, which
    // is edge 3 at local 2: (0,1) + 2 × (0,-1) = (0,-1).
    for (const Case& c : {Case{0, {0, 0}}, Case{0.5, {1, 1}}, Case{0.625, {0.5, 1}}, Case{1, {0, 0}},
                          Case{0.1, {0.4, 0}}, Case{-0.25, {-1, 0}}, Case{1.25, {0, -1}}}) {
        EXPECT_EQ(unitSquare.pointAtPerimeter(c.t), c.expected) << c.t;
    }
    // Edges of different lengths get equal shares.
    Triangle2D triangle(Vector2(0, 0), Vector2(3, 0), Vector2(0, 1));
    // 1/6 is half of the first third, so the point lands halfway along the 3-long edge: (1.5, 0).
    EXPECT_EQ(triangle.pointAtPerimeter(1.0 / 6.0), Vector2(1.5, 0));
}

TEST(ConvexPolygon2D, SweepCoversBothPositions) {
    std::unique_ptr<SpatialObject2D> swept = unitSquare.sweep(Vector2(1, 0));
    ASSERT_EQ(swept->getType(), TypePolygon);
    const ConvexPolygon2D& hull = dynamic_cast<const ConvexPolygon2D&>(*swept);
    // The expected hull keeps the collinear points (1, 0) and (1, 1) and runs counter-clockwise.
    EXPECT_EQ(vertices(hull), (std::vector<Vector2>{{1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}));
    EXPECT_FALSE(hull.isClockwise());
    EXPECT_TRUE(hull.containsPoint(Vector2(1.5, 0.5)));

    // A clockwise polygon keeps its winding.
    ConvexPolygon2D cw = polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Sweeping up by 2 lifts max y from 1 to 3, leaves max x at 1 and keeps the clockwise order.
    std::unique_ptr<SpatialObject2D> cwSwept = cw.sweep(Vector2(0, 2));
    const ConvexPolygon2D& cwHull = dynamic_cast<const ConvexPolygon2D&>(*cwSwept);
    EXPECT_TRUE(cwHull.isClockwise());
    EXPECT_EQ(cwHull.getMaxY(), 3.0);
    EXPECT_EQ(cwHull.getMaxX(), 1.0);

    // Without motion the sweep is the polygon itself, not a point that
    // would contain everything.
    Triangle2D triangle(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1));
    // A zero sweep returns the triangle's own vertices in their original order.
    std::unique_ptr<SpatialObject2D> still = triangle.sweep(Vector2());
    EXPECT_EQ(vertices(dynamic_cast<const ConvexPolygon2D&>(*still)),
              (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_FALSE(still->containsPoint(Vector2(5, 5)));
}

TEST(ConvexPolygon2D, Area) {
    // The cross product of (1,0) and (3,1) is 1, giving area 0.5. Swapping the last two vertices
    // gives -1, and the area is still 0.5.
    EXPECT_EQ(Triangle2D(Vector2(0, 0), Vector2(1, 0), Vector2(3, 1)).getArea(), 0.5);
    EXPECT_EQ(Triangle2D(Vector2(0, 0), Vector2(3, 1), Vector2(1, 0)).getArea(), 0.5);
    EXPECT_EQ(unitSquare.getArea(), 1.0);
    // The clockwise 2-by-2 square still reports a positive area of 4.
    EXPECT_EQ(polygon({{0, 0}, {0, 2}, {2, 2}, {2, 0}}).getArea(), 4.0);
    // Two vertices enclose nothing, so the area is 0.
    EXPECT_EQ(polygon({{0, 0}, {1, 0}}).getArea(), 0.0);
}

TEST(ConvexPolygon2D, BoundsAndCentre) {
    ConvexPolygon2D shape = polygon({{0, 0}, {4, 0}, {4, 2}, {0, 2}, {-2, 1}});
    EXPECT_EQ(shape.getMinX(), -2.0);
    EXPECT_EQ(shape.getMaxX(), 4.0);
    EXPECT_EQ(shape.getWidth(), 6.0);
    EXPECT_EQ(shape.getHeight(), 2.0);
    // x: (0 + 4 + 4 + 0 - 2) / 5 = 1.2; y: (0 + 0 + 2 + 2 + 1) / 5 = 1.
    EXPECT_EQ(shape.getCenter(), Vector2(1.2, 1));  // vertex average, not the centroid
    // The position is vertex 0.
    EXPECT_EQ(shape.getPosition(), Vector2(0, 0));
    EXPECT_EQ(shape.getEdgeCount(), 5u);
    // The last edge closes the outline from the final vertex back to vertex 0.
    LineSegment2D closing = shape.getEdge(4);
    EXPECT_EQ(closing.getStart(), Vector2(-2, 1));
    EXPECT_EQ(closing.getEnd(), Vector2(0, 0));
}

// --- Vertex editing ---

TEST(ConvexPolygon2D, GrowingAndShrinking) {
    ConvexPolygon2D shape = polygon({{0, 0}, {1, 0}, {1, 1}});
    // Removal is refused at three vertices.
    EXPECT_FALSE(shape.removeLastVertex());
    EXPECT_FALSE(shape.removeVertex(0));
    // An index equal to the vertex count appends; any larger index returns false.
    EXPECT_TRUE(shape.insertVertex(3, Vector2(0, 1)));   // at the count: appends
    EXPECT_FALSE(shape.insertVertex(5, Vector2(9, 9)));  // beyond it: refused
    EXPECT_TRUE(shape.insertVertex(1, Vector2(0.5, -1)));
    EXPECT_EQ(vertices(shape), (std::vector<Vector2>{{0, 0}, {0.5, -1}, {1, 0}, {1, 1}, {0, 1}}));

    EXPECT_FALSE(shape.removeVertex(5));
    // Removing index 1 shifts the later vertices down and keeps their order.
    EXPECT_TRUE(shape.removeVertex(1));  // order kept
    EXPECT_EQ(vertices(shape), (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_TRUE(shape.removeLastVertex());
    EXPECT_EQ(vertices(shape), (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_FALSE(shape.removeLastVertex());

    List<Vector2> more;
    more.add(Vector2(0, 2));
    more.add(Vector2(-1, 1));
    shape.appendVertices(more.getIterator());
    EXPECT_EQ(shape.getVertexCount(), 5u);
    EXPECT_EQ(shape.getVertex(4), Vector2(-1, 1));
    // setVertex places a vertex absolutely, and moveVertex adds an offset: (-1,-1) + (1,0) =
    // (0,-1).
    shape.setVertex(0, Vector2(-1, -1));
    shape.moveVertex(0, Vector2(1, 0));
    EXPECT_EQ(shape.getVertex(0), Vector2(0, -1));
}

TEST(ConvexPolygon2D, TurnsAboutVertexZero) {
    // Every rotation pivots on vertex 0, (1, 1). Under rotate90, offset (2,0) becomes (0,2),
    // giving (1,3); offset (2,1) becomes (-1,2), giving (0,3).
    ConvexPolygon2D exact = polygon({{1, 1}, {3, 1}, {3, 2}});
    ConvexPolygon2D turned = exact;
    exact.rotate90();
    // The angle-based rotation is only near the exact result, so it is compared with a 1e-12
    // tolerance. Vertex 0 has zero offset and stays exact.
    turned.rotate(AngleDelta(PI / 2));
    EXPECT_EQ(vertices(exact), (std::vector<Vector2>{{1, 1}, {1, 3}, {0, 3}}));
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(turned.getVertex(i).x(), exact.getVertex(i).x(), 1e-12);
        EXPECT_NEAR(turned.getVertex(i).y(), exact.getVertex(i).y(), 1e-12);
    }
    EXPECT_EQ(turned.getVertex(0), Vector2(1, 1));

    exact.rotate90Clockwise();
    EXPECT_EQ(vertices(exact), (std::vector<Vector2>{{1, 1}, {3, 1}, {3, 2}}));
    // rotate180 negates the offsets: (3,1) becomes (-1,1) and (3,2) becomes (-1,0).
    exact.rotate180();
    EXPECT_EQ(vertices(exact), (std::vector<Vector2>{{1, 1}, {-1, 1}, {-1, 0}}));
    // Turning clockwise by PI brings vertex 1 from x = -1 back to about 3.
    exact.rotateClockwise(AngleDelta(PI));
    EXPECT_NEAR(exact.getVertex(1).x(), 3, 1e-12);

    Triangle2D triangle(Vector2(1, 1), Vector2(3, 1), Vector2(3, 2));
    triangle.rotate90();
    EXPECT_EQ(triangle.getVertex(1), Vector2(1, 3));
    EXPECT_EQ(triangle.getVertex(2), Vector2(0, 3));
    EXPECT_EQ(triangle.getPivot(), Vector2(1, 1));
}

// --- Relations between shapes ---

TEST(ConvexPolygon2D, NestedAndOverlappingPolygons) {
    ConvexPolygon2D outer = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Triangle2D inner(Vector2(2, 2), Vector2(4, 2), Vector2(2, 4));
    // Relations are stated from the receiver's side: outer contains inner, while inner only
    // intersects outer.
    EXPECT_EQ(outer.getRelation(inner), RelationContains);
    EXPECT_EQ(inner.getRelation(outer), RelationIntersects);
    EXPECT_TRUE(outer.intersects(inner));
    EXPECT_TRUE(inner.intersects(outer));
    EXPECT_TRUE(outer.contains(inner));
    EXPECT_FALSE(inner.contains(outer));

    // The triangle crosses the edge x = 10.
    Triangle2D straddling(Vector2(8, 5), Vector2(12, 5), Vector2(8, 9));
    EXPECT_EQ(outer.getRelation(straddling), RelationIntersects);
    EXPECT_TRUE(straddling.intersects(outer));

    Triangle2D apart(Vector2(11, 0), Vector2(12, 0), Vector2(11, 1));
    EXPECT_EQ(outer.getRelation(apart), RelationApart);
    EXPECT_FALSE(outer.intersects(apart));
    EXPECT_FALSE(apart.intersects(outer));

    // Crossing edges without any vertex inside the other: a cross of two bars.
    ConvexPolygon2D wide = polygon({{0, 4}, {10, 4}, {10, 6}, {0, 6}});
    ConvexPolygon2D tall = polygon({{4, 0}, {6, 0}, {6, 10}, {4, 10}});
    // No vertex of either bar lies inside the other, so the overlap has to come from the crossing
    // edges.
    EXPECT_TRUE(wide.intersects(tall));
    EXPECT_EQ(wide.getRelation(tall), RelationIntersects);
}

TEST(ConvexPolygon2D, RelationsToSegments) {
    ConvexPolygon2D square = polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    struct Case {
        Vector2 start;
        Vector2 end;
        int relation;
    };
    // Contains needs both ends inside. One end outside gives Intersects in either direction, and
    // so does a segment that passes through. The segment at x = 5 misses the square.
    for (const Case& c : {Case{{1, 1}, {3, 3}, RelationContains},
                          Case{{1, 1}, {6, 1}, RelationIntersects},
                          Case{{6, 1}, {1, 1}, RelationIntersects},
                          Case{{-1, 2}, {5, 2}, RelationIntersects},  // through, ends outside
                          Case{{5, 0}, {5, 4}, RelationApart}}) {
        LineSegment2D segment(c.start, c.end);
        EXPECT_EQ(square.getRelation(segment), c.relation) << c.start.x() << "," << c.start.y();
        // intersects agrees with any relation other than Apart, from both sides.
        EXPECT_EQ(square.intersects(segment), c.relation != RelationApart);
        EXPECT_EQ(segment.intersects(square), c.relation != RelationApart);
        EXPECT_EQ(square.contains(segment), c.relation == RelationContains);
    }
}

TEST(ConvexPolygon2D, DistancesBetweenOutlines) {
    ConvexPolygon2D left = polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Triangle2D right(Vector2(3, 0), Vector2(4, 0), Vector2(3, 1));
    // The gap between x = 1 and x = 3 is 2, squared 4, and the value is the same from either side.
    EXPECT_EQ(left.squaredDistanceFrom(right), 4.0);
    EXPECT_EQ(right.squaredDistanceFrom(left), 4.0);
    // With true, distanceTo gives the plain distance 2.
    EXPECT_EQ(left.distanceTo(right, true), 2.0);

    LineSegment2D above(Vector2(0, 4), Vector2(1, 4));
    // From the square's top y = 1 to the segment at y = 4 is 3, squared 9.
    EXPECT_EQ(left.squaredDistanceFrom(above), 9.0);
    EXPECT_EQ(above.squaredDistanceFrom(left), 9.0);

    // Nested shapes: apart as outlines, touching as surfaces.
    ConvexPolygon2D outer = polygon({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});
    // Measured between outlines, the nearest edges are 1 and 5, which are 4 apart, giving 16.
    EXPECT_EQ(outer.squaredDistanceFrom(left), 16.0);
    // With true, the nested shapes count as touching and give 0. With false, the result is 0.5,
    // the squared distance between the centres (0,0) and (0.5,0.5).
    EXPECT_EQ(outer.squaredDistanceTo(left, true), 0.0);
    EXPECT_EQ(outer.squaredDistanceTo(left, false), 0.5);

    // The closest outline point; the earliest edge wins a tie.
    EXPECT_EQ(left.closestBoundaryPoint(Vector2(3, 0.5)), Vector2(1, 0.5));
    // The inside point is 0.25 from the bottom edge, which is nearer than any other edge.
    EXPECT_EQ(left.closestBoundaryPoint(Vector2(0.5, 0.25)), Vector2(0.5, 0));
    // (2, 2) is nearest the corner (1, 1), shared by edges 1 and 2.
    EXPECT_EQ(left.closestBoundaryPoint(Vector2(2, 2)), Vector2(1, 1));
}

// --- Ray casts ---

TEST(ConvexPolygon2D, RayCastsFromOutside) {
    // From x = -1 the ray reaches the left edge x = 0 at t = 1, with normal (-1, 0).
    Ray2D ray(Vector2(-1, 0.5), Vector2(1, 0));
    RayHit2D hit = unitSquare.castRayOutside(ray);
    EXPECT_TRUE(hit.hit);
    EXPECT_EQ(hit.t, 1.0);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));

    // From the other side the near edge is the right one, its normal facing back.
    RayHit2D back = unitSquare.castRayOutside(Ray2D(Vector2(3, 0.5), Vector2(-2, 0)));
    EXPECT_EQ(back.t, 1.0);
    EXPECT_EQ(back.normal, Vector2(1, 0));

    Ray2D shortRay = ray;
    shortRay.setHasMax(true);
    // A maximum of 0.5 stops the ray before the edge at t = 1.
    shortRay.setMax(0.5);
    EXPECT_FALSE(unitSquare.castRayOutside(shortRay).hit);
    // At y = 2 the ray passes above the square.
    EXPECT_FALSE(unitSquare.castRayOutside(Ray2D(Vector2(-1, 2), Vector2(1, 0))).hit);

    // Only the minimum past the near edge: the far edge is hit.
    Ray2D late = ray;
    late.setHasMin(true);
    // A minimum of 1.5 skips the near edge at t = 1, and the far edge x = 1 is met at t = 2. The
    // reported normal is (-1, 0).
    late.setMin(1.5);
    RayHit2D far = unitSquare.castRayOutside(late);
    EXPECT_EQ(far.t, 2.0);
    EXPECT_EQ(far.normal, Vector2(-1, 0));
}

TEST(ConvexPolygon2D, RayCastsSkipEdgesOfZeroLength) {
    // The repeated vertex makes an edge without direction right where the
    // ray arrives; the hit comes from the real edge there, with a real normal.
    ConvexPolygon2D repeated = polygon({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Moving left from (2, 0), the ray reaches the repeated vertex (1, 0) at t = 1. Its normal
    // comes from the edge (1,0)–(1,1).
    RayHit2D hit = repeated.castRayOutside(Ray2D(Vector2(2, 0), Vector2(-1, 0)));
    EXPECT_TRUE(hit.hit);
    EXPECT_EQ(hit.t, 1.0);
    EXPECT_EQ(hit.normal, Vector2(1, 0));
}

TEST(ConvexPolygon2D, ServesTheRandomPointHelpers) {
    // Over 200 draws, triangle samples must pass containsPoint on the counter-clockwise triangle.
    // Bounds samples must fall inside [1,3]x[1,2].
    Project::Math::RandomGenerator generator;
    Triangle2D triangle(Vector2(0, 0), Vector2(4, 0), Vector2(0, 2));
    ConvexPolygon2D shape = polygon({{1, 1}, {3, 1}, {3, 2}});
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(triangle.containsPoint(Project::Math::randomPointInTriangle(generator, triangle)));
        Vector2 p = Project::Math::randomPointInBounds(generator, shape);
        EXPECT_TRUE(p.x() >= 1 && p.x() <= 3 && p.y() >= 1 && p.y() <= 2);
    }
}

}  // namespace
