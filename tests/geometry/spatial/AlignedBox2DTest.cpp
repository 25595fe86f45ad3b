/*
 * Tests AlignedBox2D. Construction sorts any two corners into min and max, and points on the edges
 * count as inside. The tests cover relations with segments, points and polygons, and growth and
 * corner edits with the notifications they send. They also cover intersection, sweeps along a
 * motion and ray casts by slabs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/math/Ray2D.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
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

// Compares the shape's bounds, so any SpatialObject2D can be checked, swept results included.
void expectCorners(const SpatialObject2D& box, Vector2 min, Vector2 max) {
    EXPECT_EQ(Vector2(box.getMinX(), box.getMinY()), min);
    EXPECT_EQ(Vector2(box.getMaxX(), box.getMaxY()), max);
}

TEST(AlignedBox2D, ConstructionNormalisesTheCorners) {
    // (3, 1) and (1, 2) sort into (1, 1) and (3, 2). Width 4 and height 2 about (1, 1) span (-1,
    // 0) to (3, 2), and a circle gives its bounding box.
    expectCorners(AlignedBox2D(Vector2(3, 1), Vector2(1, 2)), Vector2(1, 1), Vector2(3, 2));
    expectCorners(AlignedBox2D(4, 2, Vector2(1, 1)), Vector2(-1, 0), Vector2(3, 2));
    expectCorners(AlignedBox2D(Circle(Vector2(1, 1), 2)), Vector2(-1, -1), Vector2(3, 3));

    AlignedBox2D box(Vector2(1, 1), Vector2(3, 2));
    EXPECT_EQ(box.getCenter(), Vector2(2, 1.5));
    EXPECT_EQ(box.getPosition(), Vector2(1, 1));
    EXPECT_EQ(box.getArea(), 2.0);
    // The four vertices run clockwise from the min corner. Index 7 is expected to give the min
    // corner, not vertex 7 mod 4 = 3 at (3, 1). getCorner's first flag picks max x and its second
    // picks max y.
    EXPECT_TRUE(box.isClockwise());
    const std::vector<Vector2> clockwise{Vector2(1, 1), Vector2(1, 2), Vector2(3, 2), Vector2(3, 1)};
    for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(box.getVertex(i), clockwise[i]) << i;
    EXPECT_EQ(box.getVertex(7), Vector2(1, 1));
    EXPECT_EQ(box.getCorner(false, true), Vector2(1, 2));
    EXPECT_EQ(box.getCorner(true, false), Vector2(3, 1));
}

TEST(AlignedBox2D, EdgesAreInside) {
    AlignedBox2D box(Vector2(0, 0), Vector2(2, 2));
    EXPECT_TRUE(box.containsPoint(Vector2(2, 1)));
    EXPECT_TRUE(box.containsPoint(Vector2(0, 0)));
    // The box is closed: its edges at 0 and 2 count as inside, and the smallest step beyond them
    // does not.
    EXPECT_FALSE(box.containsPoint(Vector2(2.0000001, 1)));
    EXPECT_TRUE(box.contains(AlignedBox2D(Vector2(0, 0), Vector2(2, 2))));
    EXPECT_EQ(box.getRelation(AlignedBox2D(Vector2(0, 0), Vector2(2, 2))), RelationContains);

    // Sharing the edge x = 2 counts as intersecting, from either side; a gap of 1 counts as apart.
    AlignedBox2D neighbour(Vector2(2, 0), Vector2(3, 1));
    EXPECT_TRUE(box.intersects(neighbour));
    EXPECT_TRUE(neighbour.intersects(box));
    EXPECT_EQ(box.getRelation(neighbour), RelationIntersects);
    EXPECT_EQ(box.getRelation(AlignedBox2D(Vector2(3, 0), Vector2(4, 1))), RelationApart);
    // Containment is judged by bounds, for every kind.
    EXPECT_TRUE(box.contains(Circle(Vector2(1, 1), 1)));
    // Radius 1 gives bounds (0, 0) to (2, 2), which fit; radius 1.5 reaches -0.5 to 2.5 and does
    // not.
    EXPECT_FALSE(box.contains(Circle(Vector2(1, 1), 1.5)));
}

TEST(AlignedBox2D, RelationWithSegmentsAndPoints) {
    AlignedBox2D box(Vector2(0, 0), Vector2(2, 2));
    struct Case {
        Vector2 a, b;
        int relation;
    };
    // In the corner case, the line y = 1 + 1.25(x + 1) is already at 2.25 when it reaches x = 0,
    // above the top at 2, so it never enters. A segment along the edge x = 2 is contained, since
    // edges count as inside.
    const std::vector<Case> cases{
        {Vector2(0.5, 0.5), Vector2(1.5, 1.5), RelationContains},
        {Vector2(1, 1), Vector2(5, 1), RelationIntersects},     // one end inside
        {Vector2(-1, 1), Vector2(3, 1), RelationIntersects},    // across, both ends outside
        {Vector2(1, -1), Vector2(1, 3), RelationIntersects},    // across vertically
        {Vector2(-1, 3), Vector2(3, -1), RelationIntersects},   // across diagonally
        {Vector2(-1, 2.5), Vector2(3, 2.5), RelationApart},
        {Vector2(-1, 1), Vector2(1, 3.5), RelationApart},       // passes the corner
        {Vector2(2, 0), Vector2(2, 2), RelationContains},       // along an edge
    };
    for (const Case& c : cases) {
        LineSegment2D segment(c.a, c.b);
        EXPECT_EQ(box.getRelation(segment), c.relation) << c.a.x() << "," << c.a.y();
        EXPECT_EQ(box.intersects(segment), c.relation != RelationApart);
        EXPECT_EQ(segment.intersects(box), c.relation != RelationApart);
    }
    EXPECT_EQ(box.getRelation(Vertex2D(Vector2(1, 1))), RelationContains);
    EXPECT_EQ(box.getRelation(Vertex2D(Vector2(3, 1))), RelationApart);
    // Other polygon kinds go through the polygon base.
    EXPECT_EQ(box.getRelation(Triangle2D(Vector2(1, 1), Vector2(3, 1), Vector2(1, 3))), RelationIntersects);
    EXPECT_EQ(box.getRelation(Triangle2D(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1))), RelationContains);
    // The large triangle holds the whole box, so from its side the relation is contains.
    EXPECT_EQ(Triangle2D(Vector2(-5, -5), Vector2(9, -5), Vector2(-5, 9)).getRelation(box), RelationContains);
}

TEST(AlignedBox2D, EditsAndGrowth) {
    auto box = std::make_shared<AlignedBox2D>(Vector2(0, 0), Vector2(2, 1));
    RecordingContainer container;
    container.add(box);

    // (1, 1) and the vertex at (2, 0) already lie inside (0, 0)-(2, 1), so nothing changes and
    // nothing is logged. (-1, 3) then grows the box, and that one change leaves two entries.
    box->includePoint(Vector2(1, 1));
    box->includeBounds(Vertex2D(Vector2(2, 0)));
    EXPECT_TRUE(container.log.empty());
    box->includePoint(Vector2(-1, 3));
    expectCorners(*box, Vector2(-1, 0), Vector2(2, 3));
    EXPECT_EQ(container.log.size(), 2u);

    // growBy(2, 4) adds 2 to the width and 4 to the height, half on each side, so (-1, 0)-(2, 3)
    // becomes (-2, -2)-(3, 5). grow(-2) takes 1 off every side.
    box->growBy(2, 4);
    expectCorners(*box, Vector2(-2, -2), Vector2(3, 5));
    box->grow(-2);
    expectCorners(*box, Vector2(-1, -1), Vector2(2, 4));
    // Mirroring reflects about the given line. x becomes -x, turning -1..2 into -2..1; then y
    // becomes 10 - y, turning -1..4 into 6..11.
    box->mirrorX(0);
    expectCorners(*box, Vector2(-2, -1), Vector2(1, 4));
    box->mirrorY(5);
    expectCorners(*box, Vector2(-2, 6), Vector2(1, 11));

    // A user edits the two corners: vertex 0 moves min, vertex 1 max (and may
    // turn the box over); setting one spans the box anew from the other.
    // Drawing and collision still see four vertices.
    Project::Spatial::VertexEditable& edited = *box;
    const Project::Spatial::VertexSequence& drawn = *box;
    box->setCorners(Vector2(0, 0), Vector2(2, 2));
    EXPECT_EQ(2u, edited.getVertexCount());
    EXPECT_EQ(4u, drawn.getVertexCount());
    // moveVertex shifts corner 1 (max) by (1, 1) to (3, 3). The drawn view's vertex 1 is (min x,
    // max y) = (0, 3).
    edited.moveVertex(1, Vector2(1, 1));
    expectCorners(*box, Vector2(0, 0), Vector2(3, 3));
    EXPECT_EQ(Vector2(3, 3), edited.getVertex(1));
    EXPECT_EQ(Vector2(0, 3), drawn.getVertex(1));
    // Moving max by (-4, 1) gives (-1, 4), left of min's x of 0; the corners are kept as set,
    // turned over.
    edited.moveVertex(1, Vector2(-4, 1));
    EXPECT_EQ(box->getMaxCorner(), Vector2(-1, 4));
    EXPECT_EQ(box->getMinCorner(), Vector2(0, 0));
    // Setting min to (1, 5) spans a box from it and the other corner (-1, 4), sorted into (-1,
    // 4)-(1, 5).
    edited.setVertex(0, Vector2(1, 5));
    expectCorners(*box, Vector2(-1, 4), Vector2(1, 5));
    box->setCorners(Vector2(0, 0), Vector2(2, 2));
    edited.moveVertex(0, Vector2(-1, 1));
    expectCorners(*box, Vector2(-1, 1), Vector2(2, 2));
    edited.setVertex(1, Vector2(5, -1));
    expectCorners(*box, Vector2(-1, -1), Vector2(5, 1));
    // Only indices 0 and 1 are editable, so moving vertex 2 changes nothing.
    edited.moveVertex(2, Vector2(1, 1));
    expectCorners(*box, Vector2(-1, -1), Vector2(5, 1));

    box->setToPoint(Vector2(4, 4));
    EXPECT_EQ(box->getArea(), 0.0);
    box->setToBoundsOf(Circle(Vector2(0, 0), 1));
    expectCorners(*box, Vector2(-1, -1), Vector2(1, 1));
    box->translate(Vector2(1, 2));
    expectCorners(*box, Vector2(0, 1), Vector2(2, 3));
}

TEST(AlignedBox2D, Intersection) {
    AlignedBox2D a(Vector2(0, 0), Vector2(4, 4));
    AlignedBox2D result(Vector2(9, 9), Vector2(9, 9));
    // (0, 0)-(4, 4) and (2, -1)-(6, 3) overlap in (2, 0)-(4, 3). Boxes touching only at (4, 4)
    // still intersect, in a box of no size.
    EXPECT_TRUE(a.getIntersection(AlignedBox2D(Vector2(2, -1), Vector2(6, 3)), &result));
    expectCorners(result, Vector2(2, 0), Vector2(4, 3));
    EXPECT_TRUE(a.getIntersection(AlignedBox2D(Vector2(4, 4), Vector2(5, 5)), &result));
    expectCorners(result, Vector2(4, 4), Vector2(4, 4));
    // With no overlap, false is returned and the result keeps its previous value; a null result
    // pointer is allowed.
    EXPECT_FALSE(a.getIntersection(AlignedBox2D(Vector2(5, 0), Vector2(6, 1)), &result));
    expectCorners(result, Vector2(4, 4), Vector2(4, 4));
    EXPECT_TRUE(a.getIntersection(AlignedBox2D(Vector2(1, 1), Vector2(2, 2)), nullptr));
}

TEST(AlignedBox2D, Sweeps) {
    AlignedBox2D box(Vector2(0, 0), Vector2(1, 1));
    struct Case {
        Vector2 motion, min, max;
    };
    // Motion along one axis keeps the swept shape an aligned box covering start and end: (2, 0)
    // stretches max x to 3, and (-2, 0) moves min x to -2.
    const std::vector<Case> cases{
        {Vector2(0, 0), Vector2(0, 0), Vector2(1, 1)},
        {Vector2(2, 0), Vector2(0, 0), Vector2(3, 1)},
        {Vector2(-2, 0), Vector2(-2, 0), Vector2(1, 1)},
        {Vector2(0, 3), Vector2(0, 0), Vector2(1, 4)},
        {Vector2(0, -3), Vector2(0, -3), Vector2(1, 1)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<SpatialObject2D> swept = box.sweep(c.motion);
        ASSERT_EQ(swept->getType(), TypeAlignedBox);
        expectCorners(*swept, c.min, c.max);
    }
    // A diagonal motion gives a six-sided polygon. (1.5, 1.5) lies in the moved box, while (0.2,
    // 1.8) is inside the bounds (0, 0)-(2, 2) but in a cut-away corner.
    std::unique_ptr<SpatialObject2D> diagonal = box.sweep(Vector2(1, 1));
    ASSERT_EQ(diagonal->getType(), TypePolygon);
    EXPECT_EQ(dynamic_cast<ConvexPolygon2D&>(*diagonal).getVertexCount(), 6u);
    EXPECT_TRUE(diagonal->containsPoint(Vector2(1.5, 1.5)));
    EXPECT_FALSE(diagonal->containsPoint(Vector2(0.2, 1.8)));

    // sweptBounds returns only the bounds of start and end, (-2, 0)-(1, 4), and leaves the box
    // where it was.
    AlignedBox2D bounds = sweptBounds(box, Vector2(-2, 3));
    expectCorners(bounds, Vector2(-2, 0), Vector2(1, 4));
    expectCorners(box, Vector2(0, 0), Vector2(1, 1));
}

TEST(AlignedBox2D, SlabRayCasts) {
    AlignedBox2D box(Vector2(0, 0), Vector2(1, 1));
    // Starting at x = -5 along +x, the ray meets the face x = 0 at t = 5 with normal (-1, 0); a
    // maximum of 4 stops it short.
    Ray2D ray(Vector2(-5, 0.5), Vector2(1, 0));
    RayHit2D hit = box.castRayOutside(ray);
    EXPECT_TRUE(hit.hit);
    EXPECT_EQ(hit.t, 5.0);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    EXPECT_EQ(hit.point, Vector2(0, 0.5));
    ray.setHasMax(true);
    ray.setMax(4);
    EXPECT_FALSE(box.castRayOutside(ray).hit);

    struct Case {
        Vector2 origin, direction;
        bool hit;
        double t;
        Vector2 normal;
    };
    // t counts in lengths of the direction: (0.5, 3) moving by (0, -2) reaches y = 1 at t = 1. The
    // ray up and right from (-1, 3) stays above y = 3, so it never enters the y slab.
    const std::vector<Case> cases{
        {Vector2(0.5, 3), Vector2(0, -2), true, 1.0, Vector2(0, 1)},
        {Vector2(3, 2), Vector2(-1, -1), true, 2.0, Vector2(1, 0)},   // through the corner (1, 1)
        {Vector2(1.5, 3), Vector2(0, -1), false, 0, Vector2()},        // parallel, beside the box
        {Vector2(2, 0.5), Vector2(1, 0), false, 0, Vector2()},         // pointing away
        {Vector2(-1, 3), Vector2(1, 1), false, 0, Vector2()},
    };
    for (const Case& c : cases) {
        RayHit2D h = box.castRay(Ray2D(c.origin, c.direction));
        EXPECT_EQ(h.hit, c.hit) << c.origin.x() << "," << c.origin.y();
        // Time and normal are checked only when a hit was both expected and found.
        if (!c.hit || !h.hit) continue;
        EXPECT_EQ(h.t, c.t);
        EXPECT_EQ(h.normal, c.normal);
    }

    // A minimum past the near face takes the far face, still facing the ray.
    Ray2D late(Vector2(-5, 0.5), Vector2(1, 0));
    late.setHasMin(true);
    late.setMin(5.5);
    // With a minimum of 5.5, the near face at t = 5 is passed, so the far face x = 1 is taken at t
    // = 6.
    RayHit2D far = box.castRayOutside(late);
    EXPECT_TRUE(far.hit);
    EXPECT_EQ(far.t, 6.0);
    EXPECT_EQ(far.normal, Vector2(-1, 0));
    late.setMin(6.5);
    EXPECT_FALSE(box.castRayOutside(late).hit);
}

}  // namespace
