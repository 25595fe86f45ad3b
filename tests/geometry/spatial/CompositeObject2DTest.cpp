/*
 * Checks two wrappers around other shapes: CompositeObject2D, which answers as the union of copied
 * member shapes, and SpatialObjectInheritor, which answers for one copied shape. Most composite
 * tests start from the two boxes built below and check containment, bounds, relations, nearest
 * points, ray casts, copying, member walks, sweeps and change notifications. RecordingContainer
 * logs a "will" entry before each change and a "changed" entry after it. Each entry carries a
 * number that matches the shape's maximum x at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/math/Ray2D.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialObjectInheritor.h"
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

// Two unit boxes with a gap of 2 between them: [0,1]x[0,1] and [3,4]x[0,2].
std::shared_ptr<CompositeObject2D> makeTwoBoxes() {
    // Held by shared_ptr because RecordingContainer::add takes a shared pointer in the
    // notification test.
    auto composite = std::make_shared<CompositeObject2D>();
    composite->addMember(AlignedBox2D(Vector2(0, 0), Vector2(1, 1)));
    composite->addMember(AlignedBox2D(Vector2(3, 0), Vector2(4, 2)));
    return composite;
}

// Vertices run counter-clockwise from the min corner. The second file shows that edge points count
// as inside only for this winding.
ConvexPolygon2D makeSquare(const Vector2& min, double side) {
    ConvexPolygon2D square;
    square.appendVertex(min);
    square.appendVertex(min + Vector2(side, 0));
    square.appendVertex(min + Vector2(side, side));
    square.appendVertex(min + Vector2(0, side));
    return square;
}

TEST(CompositeObject2D, IsTheUnionOfItsMembers) {
    auto composite = makeTwoBoxes();
    EXPECT_EQ(composite->getType(), TypeComposite);
    EXPECT_EQ(composite->getMemberCount(), 2u);
    EXPECT_TRUE(composite->containsPoint(Vector2(0.5, 0.5)));
    EXPECT_TRUE(composite->containsPoint(Vector2(3.5, 1.5)));
    // x = 2 lies in the gap between the first box's right edge (x = 1) and the second box's left
    // edge (x = 3).
    EXPECT_FALSE(composite->containsPoint(Vector2(2, 0.5)));

    EXPECT_EQ(composite->getMinX(), 0);
    EXPECT_EQ(composite->getMaxX(), 4);
    EXPECT_EQ(composite->getMinY(), 0);
    EXPECT_EQ(composite->getMaxY(), 2);
    // The mean of the member centres, not the centre of the bounds.
    EXPECT_EQ(composite->getCenter(), Vector2(2, 0.75));
    // The expected area is 0, although the members together cover 1 + 2 = 3 square units.
    EXPECT_EQ(composite->getArea(), 0);
}

TEST(CompositeObject2D, QuestionsAboutOtherShapes) {
    auto composite = makeTwoBoxes();
    Triangle2D inFirst(Vector2(0.2, 0.2), Vector2(0.8, 0.2), Vector2(0.2, 0.8));
    LineSegment2D acrossTheGap(Vector2(0.5, 0.5), Vector2(3.5, 0.5));
    LineSegment2D inTheGap(Vector2(1.5, 0), Vector2(2.5, 2));
    Vertex2D inside(Vector2(3.5, 1));

    EXPECT_TRUE(composite->contains(inFirst));
    EXPECT_EQ(composite->getRelation(inFirst), RelationContains);
    // Covered by the two members together, but by neither alone.
    EXPECT_FALSE(composite->contains(acrossTheGap));
    // The segment still touches both members, so the relation is Intersects rather than Apart.
    EXPECT_EQ(composite->getRelation(acrossTheGap), RelationIntersects);
    EXPECT_TRUE(acrossTheGap.intersects(*composite));
    // The segment keeps x within [1.5, 2.5], strictly between the two boxes.
    EXPECT_FALSE(composite->intersects(inTheGap));
    EXPECT_EQ(composite->getRelation(inTheGap), RelationApart);
    EXPECT_EQ(composite->getRelation(inside), RelationContains);

    // Another shape contains a composite when it contains every member.
    ConvexPolygon2D big = makeSquare(Vector2(-1, -1), 6);
    // The small square spans [-1, 2] on both axes. It holds the first box but not the second (x
    // from 3 to 4), so its relation is Intersects.
    ConvexPolygon2D small = makeSquare(Vector2(-1, -1), 3);
    EXPECT_TRUE(big.contains(*composite));
    EXPECT_FALSE(small.contains(*composite));
    EXPECT_EQ(big.getRelation(*composite), RelationContains);
    EXPECT_EQ(small.getRelation(*composite), RelationIntersects);
}

TEST(CompositeObject2D, NearestPointAndRayGoThroughTheNearestMember) {
    auto composite = makeTwoBoxes();
    // The point is 1.2 from the first box's edge at x = 1 and 0.8 from the second's at x = 3, so
    // the nearer member supplies the point.
    EXPECT_EQ(composite->closestBoundaryPoint(Vector2(2.2, 0.5)), Vector2(3, 0.5));
    // Inside a member: the point itself.
    EXPECT_EQ(composite->closestBoundaryPoint(Vector2(0.5, 0.5)), Vector2(0.5, 0.5));
    // Here the first box is nearer: 0.5 to x = 1 versus 1.5 to x = 3.
    EXPECT_DOUBLE_EQ(composite->distanceToPoint(Vector2(1.5, 0.5), true), 0.5);

    // Moving left from x = 10, the ray meets the tall box's right edge x = 4 after t = 6. The
    // normal points back along +x.
    RayHit2D fromRight = composite->castRay(Ray2D(Vector2(10, 0.5), Vector2(-1, 0)));
    ASSERT_TRUE(fromRight.hit);
    EXPECT_DOUBLE_EQ(fromRight.t, 6.0);
    EXPECT_EQ(fromRight.normal, Vector2(1, 0));
    // Over the low box, only the tall one is hit.
    RayHit2D high = composite->castRay(Ray2D(Vector2(-1, 1.5), Vector2(1, 0)));
    ASSERT_TRUE(high.hit);
    // At y = 1.5 the ray passes above the low box (top y = 1) and reaches x = 3 at t = 4.
    EXPECT_DOUBLE_EQ(high.t, 4.0);
    // The vertical ray at x = 2 stays inside the gap.
    EXPECT_FALSE(composite->castRay(Ray2D(Vector2(2, -1), Vector2(0, 1))).hit);
}

TEST(CompositeObject2D, WithoutMembers) {
    // An empty composite reports zero bounds, contains nothing and hits nothing. Its closest
    // boundary point is the origin, whatever point is asked about.
    CompositeObject2D empty;
    EXPECT_EQ(empty.getMinX(), 0);
    EXPECT_EQ(empty.getMaxX(), 0);
    EXPECT_EQ(empty.getMaxY(), 0);
    EXPECT_FALSE(empty.containsPoint(Vector2(0, 0)));
    EXPECT_EQ(empty.closestBoundaryPoint(Vector2(5, 5)), Vector2(0, 0));
    EXPECT_FALSE(empty.castRay(Ray2D(Vector2(-1, 0), Vector2(1, 0))).hit);
    EXPECT_FALSE(empty.intersects(makeSquare(Vector2(-1, -1), 2)));
    // Every member of none is inside anything.
    EXPECT_TRUE(makeSquare(Vector2(5, 5), 1).contains(empty));
}

TEST(CompositeObject2D, MembersAreCopies) {
    CompositeObject2D composite;
    Triangle2D triangle(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1));
    // addMember stores a copy, so translating the local triangle afterwards leaves the member's
    // max x at 1.
    composite.addMember(triangle);
    triangle.translate(Vector2(10, 0));
    EXPECT_EQ(composite.getMaxX(), 1);

    // The clone is independent: moving the composite by 5 gives max x 6, while the copy keeps 1.
    std::unique_ptr<SpatialObject2D> copy = composite.clone();
    composite.translate(Vector2(5, 0));
    EXPECT_EQ(copy->getMaxX(), 1);
    EXPECT_EQ(composite.getMaxX(), 6);

    composite.clearMembers();
    EXPECT_EQ(composite.getMemberCount(), 0u);
    EXPECT_FALSE(composite.getMembers().hasNext());
}

TEST(CompositeObject2D, MemberWalkFollowsTheIndex) {
    auto composite = makeTwoBoxes();
    std::vector<const SpatialObject2D*> walked;
    // getMembers yields an iterator whose next() gives something to lock(). The test expects the
    // walk to come out in ascending address order.
    auto members = composite->getMembers();
    while (members.hasNext()) walked.push_back(members.next().lock().get());
    ASSERT_EQ(walked.size(), 2u);
    EXPECT_LT(walked[0], walked[1]);  // ascending address
}

TEST(CompositeObject2D, ChangesThroughTheCompositeAreOneBracketEach) {
    auto composite = makeTwoBoxes();
    RecordingContainer container;
    // The composite must be in the container before it changes, or nothing would be logged.
    ASSERT_TRUE(container.add(composite));

    // Both members move, yet only one will/changed pair is logged; max x goes from 4 to 5.
    composite->translate(Vector2(1, 0));
    EXPECT_EQ(container.log, (std::vector<std::string>{"will 4.000000", "changed 5.000000"}));
    container.log.clear();
    // The added box reaches x = 8, so the pair reads 5 then 8.
    composite->addMember(AlignedBox2D(Vector2(7, 0), Vector2(8, 1)));
    EXPECT_EQ(container.log, (std::vector<std::string>{"will 5.000000", "changed 8.000000"}));
    container.log.clear();
    // Clearing leaves an empty composite, whose max x is 0.
    composite->clearMembers();
    EXPECT_EQ(container.log, (std::vector<std::string>{"will 8.000000", "changed 0.000000"}));
}

TEST(CompositeObject2D, SweepHoldsEveryMembersSweep) {
    auto composite = makeTwoBoxes();
    // Each box is swept up by 2: the first covers [0,1]x[0,3] and the second [3,4]x[0,4]. The
    // union reaches y = 4, and the gap at x = 2 stays empty.
    std::unique_ptr<SpatialObject2D> swept = composite->sweep(Vector2(0, 2));
    ASSERT_EQ(swept->getType(), TypeComposite);
    EXPECT_EQ(dynamic_cast<const CompositeObject2D&>(*swept).getMemberCount(), 2u);
    EXPECT_EQ(swept->getMaxY(), 4);
    EXPECT_TRUE(swept->containsPoint(Vector2(0.5, 2.5)));
    EXPECT_FALSE(swept->containsPoint(Vector2(2, 2)));
}

// --- Inheritor ---

TEST(SpatialObjectInheritor, AnswersForItsHeldShape) {
    AlignedBox2D box(Vector2(0, 0), Vector2(2, 1));
    // The inheritor is built from a copy of the box, so later moves of box do not reach it.
    SpatialObjectInheritor proxy(box);
    box.translate(Vector2(100, 0));  // the inheritor holds its own copy

    EXPECT_EQ(proxy.getType(), TypeInheritor);
    EXPECT_EQ(proxy.getMaxX(), 2);
    EXPECT_EQ(proxy.getWidth(), 2);
    EXPECT_EQ(proxy.getCenter(), Vector2(1, 0.5));
    // (1, 1) lies on the box's top edge and still counts as contained.
    EXPECT_TRUE(proxy.containsPoint(Vector2(1, 1)));
    EXPECT_EQ(proxy.getArea(), 0);  // not forwarded

    Triangle2D inside(Vector2(0.5, 0.2), Vector2(1, 0.2), Vector2(0.5, 0.8));
    EXPECT_TRUE(proxy.contains(inside));
    EXPECT_EQ(proxy.getRelation(inside), RelationContains);
    RayHit2D hit = proxy.castRay(Ray2D(Vector2(-1, 0.5), Vector2(1, 0)));
    ASSERT_TRUE(hit.hit);
    // Starting at x = -1, the ray reaches the left edge x = 0 after t = 1.
    EXPECT_DOUBLE_EQ(hit.t, 1.0);

    std::unique_ptr<SpatialObject2D> copy = proxy.clone();
    // clone and sweep return the held kind of shape, not another inheritor.
    EXPECT_EQ(copy->getType(), TypeAlignedBox);
    EXPECT_EQ(proxy.sweep(Vector2(1, 0))->getType(), TypeAlignedBox);

    // Whatever it holds, the inheritor has no area, and its copy is the held kind.
    SpatialObjectInheritor round(Circle(Vector2(0, 0), 2));
    EXPECT_EQ(round.getArea(), 0);
    EXPECT_EQ(round.getType(), TypeInheritor);
    EXPECT_EQ(round.clone()->getType(), TypeCircle);
    // The inner circle's farthest point is 0.5 + 1 = 1.5 from the origin, which is within radius
    // 2.
    EXPECT_EQ(round.getRelation(Circle(Vector2(0, 0.5), 1)), RelationContains);
}

TEST(SpatialObjectInheritor, OtherShapesSeeThroughIt) {
    SpatialObjectInheritor proxy(Triangle2D(Vector2(1, 1), Vector2(2, 1), Vector2(1, 2)));
    // The triangle lies in [1,2]x[1,2], inside the square [0,4]x[0,4] and far from the square at
    // (10, 10).
    ConvexPolygon2D big = makeSquare(Vector2(0, 0), 4);
    ConvexPolygon2D apart = makeSquare(Vector2(10, 10), 1);
    EXPECT_TRUE(big.contains(proxy));
    EXPECT_EQ(big.getRelation(proxy), RelationContains);
    EXPECT_TRUE(big.intersects(proxy));
    EXPECT_EQ(apart.getRelation(proxy), RelationApart);

    // At y = 1.2 the triangle spans x from 1 to 1.8, and the segment covers that span.
    LineSegment2D crossing(Vector2(0, 1.2), Vector2(3, 1.2));
    EXPECT_TRUE(crossing.intersects(proxy));
    EXPECT_TRUE(proxy.intersects(crossing));
}

TEST(SpatialObjectInheritor, MovesAndReplacementsReachItsContainers) {
    auto proxy = std::make_shared<SpatialObjectInheritor>(AlignedBox2D(Vector2(0, 0), Vector2(1, 1)));
    RecordingContainer container;
    // Registering first lets the log record the moves that follow.
    ASSERT_TRUE(container.add(proxy));

    // The box [0,1]x[0,1] moves right by 1, so the log reads 1 then 2. setCenter(10, 0.5) then
    // puts max x at 10.5. The new 3-by-3 box gives 3.
    proxy->translate(Vector2(1, 0));
    proxy->setCenter(Vector2(10, 0.5));
    proxy->setHeldShape(std::unique_ptr<SpatialObject2D>(new AlignedBox2D(Vector2(0, 0), Vector2(3, 3))));
    proxy->setHeldShape(nullptr);  // ignored: an inheritor always holds a shape
    EXPECT_EQ(container.log, (std::vector<std::string>{"will 1.000000", "changed 2.000000",
                                                       "will 2.000000", "changed 10.500000",
                                                       "will 10.500000", "changed 3.000000"}));

    SpatialObjectInheritor other(Triangle2D(Vector2(0, 0), Vector2(5, 0), Vector2(0, 5)));
    // copyHeldShapeFrom takes a copy of the other inheritor's triangle, so the type and bounds
    // (max x 5) follow that triangle.
    proxy->copyHeldShapeFrom(other);
    EXPECT_EQ(proxy->getHeldShape().getType(), TypeTriangle);
    EXPECT_EQ(proxy->getMaxX(), 5);
}

}  // namespace
