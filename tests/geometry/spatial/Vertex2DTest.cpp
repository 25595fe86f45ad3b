/*
 * Checks Vertex2D as a shape with no interior: another vertex at the same place neither intersects
 * nor is contained, yet their outline distance is zero. Shapes with an inside, such as Circle and
 * AlignedBox2D, report containing it, while LineSegment2D does not touch it. Also covers sweeping
 * into a LineSegment2D, rays that never hit, and notifications to a RecordingContainer that come
 * only when a move changes the point.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/math/Ray2D.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Vertex2D.h"
#include "SpatialTestShapes.h"

using namespace Project::Spatial;
using Project::Math::Ray2D;
using SpatialTest::RecordingContainer;
using SpatialTest::Vector2;

namespace {

TEST(Vertex2D, TwoVerticesAtOnePlaceTouchOnlyByDistance) {
    Vertex2D a(Vector2(2, 3));
    Vertex2D b(Vector2(2, 3));
    EXPECT_FALSE(a.intersects(b));
    EXPECT_FALSE(b.intersects(a));
    EXPECT_EQ(a.getRelation(b), RelationApart);
    EXPECT_FALSE(a.containsPoint(Vector2(2, 3)));
    EXPECT_FALSE(a.contains(b));
    // The outline of a vertex is its point.
    EXPECT_EQ(a.squaredDistanceTo(b, true), 0.0);
    // (2, 3) to (5, 7) differs by (3, 4), so the distance is 5.
    EXPECT_EQ(a.distanceTo(Vertex2D(Vector2(5, 7)), true), 5.0);
}

TEST(Vertex2D, OtherShapesDecideWhetherTheyTouchIt) {
    Vertex2D inside(Vector2(0.5, 0.5));
    Vertex2D outside(Vector2(3, 0));
    Circle circle(Vector2(0, 0), 1);
    AlignedBox2D box(Vector2(0, 0), Vector2(1, 1));
    LineSegment2D segment(Vector2(0, 0), Vector2(1, 1));

    EXPECT_TRUE(inside.intersects(circle));
    EXPECT_TRUE(circle.intersects(inside));
    EXPECT_EQ(circle.getRelation(inside), RelationContains);
    // The relation is read from the caller's side: the circle contains the vertex, while the
    // vertex only intersects the circle.
    EXPECT_EQ(inside.getRelation(circle), RelationIntersects);
    EXPECT_TRUE(box.intersects(inside));
    EXPECT_EQ(box.getRelation(inside), RelationContains);
    // A segment has no inside, not even where the vertex lies on it.
    EXPECT_FALSE(segment.intersects(inside));
    EXPECT_FALSE(inside.intersects(segment));

    EXPECT_FALSE(outside.intersects(circle));
    EXPECT_EQ(circle.getRelation(outside), RelationApart);
    EXPECT_EQ(outside.getRelation(circle), RelationApart);
    // (3, 0) lies 2 beyond the unit circle and 2 beyond the box's right side at x = 1, so each
    // squared distance is 4, the same from either side.
    EXPECT_EQ(outside.squaredDistanceTo(circle, true), 4.0);
    EXPECT_EQ(circle.squaredDistanceTo(outside, true), 4.0);
    EXPECT_EQ(outside.squaredDistanceTo(box, true), 4.0);
    EXPECT_EQ(box.squaredDistanceTo(outside, true), 4.0);
}

TEST(Vertex2D, SweepIsTheSegmentAndRaysNeverHit) {
    Vertex2D vertex(Vector2(1, 1));
    std::unique_ptr<SpatialObject2D> swept = vertex.sweep(Vector2(3, 4));
    ASSERT_EQ(swept->getType(), TypeLineSegment);
    const LineSegment2D& segment = dynamic_cast<const LineSegment2D&>(*swept);
    EXPECT_EQ(segment.getStart(), Vector2(1, 1));
    // The segment runs from the point to the point plus the offset: (1, 1) + (3, 4) = (4, 5).
    EXPECT_EQ(segment.getEnd(), Vector2(4, 5));

    Ray2D through(Vector2(0, 1), Vector2(1, 0));
    // This ray along y = 1 passes through (1, 1) at distance 1 and still reports no hit.
    EXPECT_FALSE(vertex.castRay(through).hit);
    through.setHasMin(true);
    through.setMin(1);  // starting on the point itself
    EXPECT_FALSE(vertex.castRay(through).hit);

    EXPECT_EQ(vertex.closestBoundaryPoint(Vector2(9, 9)), Vector2(1, 1));
    EXPECT_EQ(vertex.pointAtPerimeter(0.3), Vector2(1, 1));
    EXPECT_EQ(vertex.clone()->getCenter(), Vector2(1, 1));
}

TEST(Vertex2D, MovesNotifyOnlyWhenThePointChanges) {
    auto vertex = std::make_shared<Vertex2D>(Vector2(1, 2));
    RecordingContainer container;
    container.add(vertex);

    vertex->translate(Vector2());
    vertex->setPoint(Vector2(1, 2));
    vertex->setCenter(Vector2(1, 2));
    // A zero translation and setting the same point through either setter send no notification.
    EXPECT_TRUE(container.log.empty());

    vertex->setPosition(Vector2(3, 2));
    EXPECT_EQ(container.log.size(), 2u);
    vertex->mirrorX(0);
    EXPECT_EQ(vertex->getPoint(), Vector2(-3, 2));
    vertex->mirrorY(4);
    EXPECT_EQ(vertex->getPoint(), Vector2(-3, 6));
    vertex->translate(Vector2(1, 1));
    EXPECT_EQ(vertex->getCenter(), Vector2(-2, 7));
    // setPosition, mirrorX, mirrorY and translate each send a will/changed pair, 4 × 2 = 8;
    // mirrorX(0) turned x = 3 into −3 and mirrorY(4) turned y = 2 into 2·4 − 2 = 6.
    EXPECT_EQ(container.log.size(), 8u);  // one bracket per move
    EXPECT_EQ(vertex->getWidth(), 0.0);
    EXPECT_EQ(vertex->getMaxY(), 7.0);
}

}  // namespace
