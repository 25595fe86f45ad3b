/*
 * Checks LineStrip2D, an outline through a vertex list with an optional closing edge and no
 * inside. The tests cover edge counts, bounds, intersection and distance through the edges, ray
 * casts, an evenly split perimeter, guarded vertex edits, transforms, change notifications,
 * cloning and sweeping. makeStrip copies a std::vector into the project's own vector and returns
 * the strip by shared pointer, so the notification test can add it to a RecordingContainer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/Vector.h"
#include "foundation/math/Angle.h"
#include "foundation/math/Ray2D.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/LineStrip2D.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Triangle2D.h"
#include "geometry/spatial/Vertex2D.h"
#include "SpatialTestShapes.h"

using namespace Project::Spatial;
using Project::Math::AngleDelta;
using Project::Math::Ray2D;
using Project::Math::RayHit2D;
using SpatialTest::RecordingContainer;
using SpatialTest::Vector2;

namespace {

// The points are copied into a Project::Container::Vector, whose iterator goes to the LineStrip2D
// constructor together with the loop flag.
std::shared_ptr<LineStrip2D> makeStrip(const std::vector<Vector2>& points, bool loop) {
    Project::Container::Vector<Vector2> list;
    for (const Vector2& p : points) list.pushBack(p);
    return std::make_shared<LineStrip2D>(list.getIterator(), loop);
}

// The open "L" (0,0), (1,0), (1,1) used by several cases.
std::shared_ptr<LineStrip2D> makeCorner(bool loop = false) {
    return makeStrip({Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}, loop);
}

// Reads the vertices through the VertexSequence interface so whole lists can be compared with
// std::vector equality.
std::vector<Vector2> verticesOf(const VertexSequence& sequence) {
    std::vector<Vector2> result;
    for (std::uint32_t i = 0; i < sequence.getVertexCount(); ++i) result.push_back(sequence.getVertex(i));
    return result;
}

// Three open vertices give two edges; the loop flag adds a closing edge from last back to first,
// and a looped strip with no vertices has none.
TEST(LineStrip2D, EdgeCountsFollowTheLoopFlag) {
    auto open = makeCorner(false);
    auto closed = makeCorner(true);
    EXPECT_EQ(open->getEdgeCount(), 2u);
    EXPECT_EQ(closed->getEdgeCount(), 3u);
    EXPECT_EQ(static_cast<const VertexSequence&>(*closed).getEdgeCount(), 3u);
    EXPECT_EQ(LineStrip2D(true).getEdgeCount(), 0u);

    LineSegment2D closing = closed->getEdge(2);
    EXPECT_EQ(closing.getStart(), Vector2(1, 1));
    EXPECT_EQ(closing.getEnd(), Vector2(0, 0));
}

TEST(LineStrip2D, BoundsCentreAndPositionComeFromTheVertices) {
    // The bounds' midpoint and the vertex mean both come to (1, 2), which is also the first
    // vertex, so these checks cannot tell those three apart.
    auto strip = makeStrip({Vector2(1, 2), Vector2(4, -1), Vector2(-2, 5)}, false);
    EXPECT_EQ(strip->getMinX(), -2);
    EXPECT_EQ(strip->getMaxX(), 4);
    EXPECT_EQ(strip->getMinY(), -1);
    EXPECT_EQ(strip->getMaxY(), 5);
    EXPECT_EQ(strip->getCenter(), Vector2(1, 2));
    EXPECT_EQ(strip->getPosition(), Vector2(1, 2));

    strip->setCenter(Vector2(10, 10));
    EXPECT_EQ(strip->getCenter(), Vector2(10, 10));
}

TEST(LineStrip2D, HasNoInside) {
    // The ring is the square 0..4, yet neither its middle (2, 2) nor its own corner counts as
    // contained, and a triangle well within it is apart.
    auto closed = makeStrip({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)}, true);
    Triangle2D inner(Vector2(1, 1), Vector2(2, 1), Vector2(1, 2));
    EXPECT_FALSE(closed->containsPoint(Vector2(2, 2)));
    EXPECT_FALSE(closed->containsPoint(Vector2(0, 0)));
    EXPECT_FALSE(closed->contains(inner));
    EXPECT_EQ(closed->getRelation(inner), RelationApart);
    // A point inside the ring is still at a distance from it.
    EXPECT_DOUBLE_EQ(closed->distanceToPoint(Vector2(1, 2), true), 1.0);
}

TEST(LineStrip2D, IntersectsThroughItsEdges) {
    auto strip = makeCorner();
    Triangle2D crossing(Vector2(0.5, -1), Vector2(0.6, 1), Vector2(0.4, 1));
    Triangle2D apart(Vector2(-3, 3), Vector2(-2, 3), Vector2(-3, 4));
    // The triangle crosses the bottom edge near x = 0.5, and the segment starts on the right edge
    // x = 1 and leaves outward; both count as meeting, asked either way round.
    LineSegment2D touching(Vector2(1, 0.5), Vector2(3, 0.5));
    EXPECT_TRUE(strip->intersects(crossing));
    EXPECT_TRUE(crossing.intersects(*strip));
    EXPECT_FALSE(strip->intersects(apart));
    EXPECT_TRUE(strip->intersects(touching));
    EXPECT_TRUE(touching.intersects(*strip));
    // A point has no extent: even one on an edge does not meet the strip.
    Vertex2D onEdge(Vector2(0.5, 0));
    EXPECT_FALSE(strip->intersects(onEdge));
    EXPECT_FALSE(onEdge.intersects(*strip));
    EXPECT_EQ(strip->getRelation(onEdge), RelationApart);

    // Another strip: the ring around the corner's bend crosses it.
    auto other = makeStrip({Vector2(0.5, 0.5), Vector2(2, 0.5)}, false);
    EXPECT_TRUE(strip->intersects(*other));
    EXPECT_TRUE(other->intersects(*strip));

    // A polygon that holds the whole strip only intersects it: strips are
    // never contained by the default rule.
    ConvexPolygon2D big;
    big.appendVertex(Vector2(-5, -5));
    big.appendVertex(Vector2(5, -5));
    big.appendVertex(Vector2(5, 5));
    big.appendVertex(Vector2(-5, 5));
    EXPECT_EQ(big.getRelation(*strip), RelationIntersects);
    EXPECT_EQ(strip->getRelation(big), RelationIntersects);
    EXPECT_EQ(strip->getRelation(apart), RelationApart);
}

TEST(LineStrip2D, ClosestBoundaryPointIsOnTheNearestEdge) {
    auto strip = makeCorner();
    // (2, 0.5) is nearest the upright edge at (1, 0.5); closestPoint also lands on an edge, giving
    // (0.5, 0) straight above (0.5, -2).
    EXPECT_EQ(strip->closestBoundaryPoint(Vector2(2, 0.5)), Vector2(1, 0.5));
    EXPECT_EQ(strip->closestPoint(Vector2(0.5, -2)), Vector2(0.5, 0));
    // Equally far from both edges: the earlier edge wins.
    EXPECT_EQ(strip->closestBoundaryPoint(Vector2(2, -1)), Vector2(1, 0));
    // Without edges, the strip's position.
    EXPECT_EQ(LineStrip2D().closestBoundaryPoint(Vector2(3, 3)), Vector2(0, 0));
}

TEST(LineStrip2D, RayHitsTheNearestEdgeWithANormalFacingTheRay) {
    auto ring = makeStrip({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)}, true);
    // The ray (-1, 1) + t(1, 0) reaches the closing edge x = 0 at t = 1; the normal (-1, 0) faces
    // back along the ray.
    RayHit2D hit = ring->castRay(Ray2D(Vector2(-1, 1), Vector2(1, 0)));
    ASSERT_TRUE(hit.hit);
    EXPECT_DOUBLE_EQ(hit.t, 1.0);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));

    // From inside the ring a ray hits the outline ahead of it: strips have no
    // inside, even for a ray with a minimum parameter.
    Ray2D inside(Vector2(1, 1), Vector2(1, 0));
    inside.setHasMin(true);
    inside.setMin(0);
    // From (1, 1) the first edge ahead is x = 2, again at t = 1, and its normal is (-1, 0), facing
    // the ray rather than outward.
    hit = ring->castRay(inside);
    ASSERT_TRUE(hit.hit);
    EXPECT_DOUBLE_EQ(hit.t, 1.0);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));

    // The open version lacks the closing edge x = 0.
    auto open = makeStrip({Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)}, false);
    Ray2D fromLeft(Vector2(-1, 1), Vector2(1, 0));
    // Without x = 0 the same ray first meets x = 2 at t = 3, so a cap of 2.5 stops short of it.
    hit = open->castRay(fromLeft);
    ASSERT_TRUE(hit.hit);
    EXPECT_DOUBLE_EQ(hit.t, 3.0);
    fromLeft.setHasMax(true);
    fromLeft.setMax(2.5);
    EXPECT_FALSE(open->castRay(fromLeft).hit);
}

TEST(LineStrip2D, PerimeterIsSplitEvenlyAmongTheEdges) {
    // Edges of length 10 and 1 each take half the parameter range rather than a share by length:
    // 0.5 ends the first edge at (10, 0), and 0.75 is halfway up the second, (10, 0.5).
    auto strip = makeStrip({Vector2(0, 0), Vector2(10, 0), Vector2(10, 1)}, false);
    EXPECT_EQ(strip->pointAtPerimeter(0.0), Vector2(0, 0));
    EXPECT_EQ(strip->pointAtPerimeter(0.5), Vector2(10, 0));
    EXPECT_EQ(strip->pointAtPerimeter(0.75), Vector2(10, 0.5));
    EXPECT_EQ(strip->pointAtPerimeter(1.0), Vector2(10, 1));
}

TEST(LineStrip2D, VertexListEdits) {
    auto strip = makeStrip({Vector2(0, 0), Vector2(1, 0)}, false);
    // Both removals are refused while only two vertices remain.
    EXPECT_FALSE(strip->removeLastVertex());
    EXPECT_FALSE(strip->removeVertex(0));

    // An insert index may equal the count. Index 1 turns two vertices into three, and index 3 then
    // appends (7, 7); index 5 against four vertices is refused.
    EXPECT_TRUE(strip->insertVertex(1, Vector2(5, 5)));
    EXPECT_TRUE(strip->insertVertex(3, Vector2(7, 7)));
    EXPECT_FALSE(strip->insertVertex(5, Vector2(9, 9)));
    EXPECT_EQ(verticesOf(*strip),
              (std::vector<Vector2>{Vector2(0, 0), Vector2(5, 5), Vector2(1, 0), Vector2(7, 7)}));

    // Removing index 1 leaves three vertices, so index 3 is out of range; removing the last then
    // brings the strip back to two.
    EXPECT_TRUE(strip->removeVertex(1));
    EXPECT_FALSE(strip->removeVertex(3));
    EXPECT_TRUE(strip->removeLastVertex());
    EXPECT_EQ(verticesOf(*strip), (std::vector<Vector2>{Vector2(0, 0), Vector2(1, 0)}));

    // setVertex places a vertex absolutely, while moveVertex adds its offset: (0, 0) + (0, 1).
    strip->setVertex(1, Vector2(2, 0));
    strip->moveVertex(0, Vector2(0, 1));
    EXPECT_EQ(verticesOf(*strip), (std::vector<Vector2>{Vector2(0, 1), Vector2(2, 0)}));
}

TEST(LineStrip2D, TurnsAndMirrorsMoveTheStoredVertices) {
    auto strip = makeCorner();
    // With the first vertex at the origin, the quarter turn sends (1, 0) to (0, 1) and (1, 1) to
    // (-1, 1). The clockwise turn undoes it, and the half turn negates every point.
    strip->rotate90();
    EXPECT_EQ(verticesOf(*strip), (std::vector<Vector2>{Vector2(0, 0), Vector2(0, 1), Vector2(-1, 1)}));
    strip->rotate90Clockwise();
    EXPECT_EQ(verticesOf(*strip), (std::vector<Vector2>{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}));
    strip->rotate180();
    EXPECT_EQ(verticesOf(*strip), (std::vector<Vector2>{Vector2(0, 0), Vector2(-1, 0), Vector2(-1, -1)}));

    auto turned = makeCorner();
    turned->rotate(AngleDelta(Project::Math::PI / 2));
    EXPECT_EQ(turned->getVertex(0), Vector2(0, 0));
    EXPECT_NEAR(turned->getVertex(2).x(), -1.0, 1e-12);
    EXPECT_NEAR(turned->getVertex(2).y(), 1.0, 1e-12);

    auto mirrored = makeCorner();
    // mirrorX(2) maps x to 4 - x and mirrorY(-1) maps y to -2 - y, so (1, 1) becomes (3, 1) and
    // then (3, -3).
    mirrored->mirrorX(2);
    EXPECT_EQ(verticesOf(*mirrored), (std::vector<Vector2>{Vector2(4, 0), Vector2(3, 0), Vector2(3, 1)}));
    mirrored->mirrorY(-1);
    EXPECT_EQ(verticesOf(*mirrored), (std::vector<Vector2>{Vector2(4, -2), Vector2(3, -2), Vector2(3, -3)}));
}

TEST(LineStrip2D, EveryChangeIsOneBracketAndEqualValuesChangeNothing) {
    auto strip = makeCorner();
    RecordingContainer container;
    ASSERT_TRUE(container.add(strip));

    // The edits run in order on one strip and build on each other. Three vertices become four with
    // the insert, five with appendVertex and seven with appendVertices; the two removals then
    // leave five, never reaching two where removals are refused.
    const std::vector<std::function<void()>> edits{
        [&] { strip->translate(Vector2(1, 0)); },
        [&] { strip->mirrorX(0); },
        [&] { strip->mirrorY(0); },
        [&] { strip->rotate(AngleDelta(0.3)); },
        [&] { strip->rotate90(); },
        [&] { strip->moveVertex(1, Vector2(1, 1)); },
        [&] { strip->setVertex(2, Vector2(8, 8)); },
        [&] { strip->insertVertex(0, Vector2(-3, 0)); },
        [&] { strip->appendVertex(Vector2(9, 9)); },
        [&] {
            Project::Container::Vector<Vector2> more;
            more.pushBack(Vector2(10, 0));
            more.pushBack(Vector2(11, 0));
            strip->appendVertices(more.getIterator());
        },
        [&] { strip->setLoop(true); },
        // The removals shrink the strip's bounds: an index must hear of them.
        [&] { strip->removeLastVertex(); },
        [&] { strip->removeVertex(0); },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // Clearing the log first measures each edit alone: each must leave exactly two entries and
        // the strip still in the container.
        container.log.clear();
        edits[i]();
        EXPECT_EQ(container.log.size(), 2u) << "edit " << i;
        EXPECT_TRUE(container.contains(strip.get())) << "edit " << i;
    }

    // Each of these repeats the current state: a zero offset, a vertex set to itself, the loop
    // flag already set by the edits above, and an empty list. None may log anything.
    const std::vector<std::function<void()>> noChanges{
        [&] { strip->translate(Vector2()); },
        [&] { strip->moveVertex(0, Vector2()); },
        [&] { strip->setVertex(0, strip->getVertex(0)); },
        [&] { strip->setLoop(true); },
        [&] { strip->appendVertices(Project::Container::Vector<Vector2>().getIterator()); },
    };
    container.log.clear();
    for (const auto& edit : noChanges) edit();
    EXPECT_TRUE(container.log.empty());
}

TEST(LineStrip2D, CloneAndSweep) {
    auto strip = makeCorner(true);
    std::unique_ptr<SpatialObject2D> copy = strip->clone();
    ASSERT_EQ(copy->getType(), TypeLineStrip);
    // The clone keeps the loop flag and the whole vertex list.
    const LineStrip2D& clone = dynamic_cast<const LineStrip2D&>(*copy);
    EXPECT_TRUE(clone.isLoop());
    EXPECT_EQ(verticesOf(clone), verticesOf(*strip));

    // Every edge swept on its own: two parallelograms.
    std::unique_ptr<SpatialObject2D> swept = makeCorner(false)->sweep(Vector2(1, 1));
    ASSERT_EQ(swept->getType(), TypeComposite);
    const CompositeObject2D& bands = dynamic_cast<const CompositeObject2D&>(*swept);
    // The open corner has two edges, hence two bands. The bottom edge sweeps to the parallelogram
    // (0, 0), (1, 0), (2, 1), (1, 1), which holds (1, 0.5), and (1.5, 1.2) lies in the upright
    // edge's band. (0.2, 0.8) lies in neither.
    EXPECT_EQ(bands.getMemberCount(), 2u);
    EXPECT_TRUE(swept->containsPoint(Vector2(1, 0.5)));
    EXPECT_TRUE(swept->containsPoint(Vector2(1.5, 1.2)));
    EXPECT_FALSE(swept->containsPoint(Vector2(0.2, 0.8)));
}

}  // namespace
