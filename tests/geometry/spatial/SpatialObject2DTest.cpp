/*
 * Checks the notices a shape sends to the containers holding it when it changes, the spatial type
 * code table, and defaults of the shape base class. RecordingContainer logs each notice as a
 * string, and the tests compare these logs whole; per the tests' own comments it reacts by taking
 * the shape out and filing it again. Notices come in pairs: a will notice before the first change
 * inside the outermost beginUpdate/endUpdate bracket and a changed notice when that bracket
 * closes. PointShape, built from a type code and a point, reaches the base-class paths for
 * distance, intersection and containment between kinds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/List.h"
#include "foundation/math/Ray2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Triangle2D.h"
#include "SpatialTestShapes.h"

using namespace Project::Spatial;
using Project::Container::List;
using Project::Math::Ray2D;
using Project::Math::RayHit2D;
using SpatialTest::PointShape;
using SpatialTest::RecordingContainer;
using SpatialTest::Vector2;

namespace {

// The notices one RecordingContainer received, oldest first.
typedef std::vector<std::string> Log;

std::shared_ptr<Triangle2D> makeTriangle() {
    // The right triangle with unit legs along both axes, shared so containers can hold it.
    return std::make_shared<Triangle2D>(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1));
}

// --- Change protocol ---

TEST(SpatialChangeProtocol, NestedBracketsNotifyEachContainerOncePerOutermostBracket) {
    auto triangle = makeTriangle();
    RecordingContainer first;
    RecordingContainer second;
    ASSERT_TRUE(first.add(triangle));
    ASSERT_TRUE(second.add(triangle));

    // Only the outermost endUpdate closes the bracket, so neither moveVertex's own bracket nor the
    // first endUpdate sends a changed notice.
    triangle->beginUpdate();
    triangle->beginUpdate();
    triangle->moveVertex(1, Vector2(1, 0));  // a bracket of its own inside ours
    triangle->endUpdate();
    EXPECT_TRUE(triangle->isUpdating());
    // Told before the first change, while the shape still had its old bounds.
    EXPECT_EQ(first.log, (Log{"will 1.000000"}));
    // A second change inside the same bracket adds no second will notice.
    triangle->moveVertex(1, Vector2(1, 0));
    triangle->endUpdate();
    EXPECT_FALSE(triangle->isUpdating());

    // Each container gets exactly one pair, however deeply the brackets nested.
    const Log expected{"will 1.000000", "changed 3.000000"};
    EXPECT_EQ(first.log, expected);
    EXPECT_EQ(second.log, expected);
    // The default reactions took the shape out and filed it again.
    EXPECT_TRUE(first.contains(triangle.get()));
    EXPECT_TRUE(second.contains(triangle.get()));
}

TEST(SpatialChangeProtocol, EveryChangingOperationIsOneBracket) {
    auto triangle = makeTriangle();
    auto polygon = std::make_shared<ConvexPolygon2D>();
    polygon->appendVertex(Vector2(0, 0));
    polygon->appendVertex(Vector2(1, 0));
    polygon->appendVertex(Vector2(1, 1));
    auto segment = std::make_shared<LineSegment2D>(Vector2(0, 0), Vector2(1, 0));
    RecordingContainer container;
    container.add(triangle);
    container.add(polygon);
    container.add(segment);

    // Each edit is one public operation, assignment from another shape included, and must send
    // exactly one will and one changed notice.
    const std::vector<std::function<void()>> edits{
        [&] { triangle->translate(Vector2(1, 0)); },
        [&] { triangle->mirrorX(0); },
        [&] { triangle->rotate(Project::Math::AngleDelta(0.5)); },
        [&] { triangle->rotate90(); },
        [&] { triangle->setVertex(2, Vector2(5, 5)); },
        [&] { polygon->translate(Vector2(1, 0)); },
        [&] { polygon->mirrorY(2); },
        [&] { polygon->rotate180(); },
        [&] { polygon->insertVertex(1, Vector2(0.5, -1)); },
        [&] { polygon->appendVertex(Vector2(0, 1)); },
        [&] {
            List<Vector2> points;
            points.add(Vector2(-1, 1));
            points.add(Vector2(-1, 0.5));
            polygon->appendVertices(points.getIterator());
        },
        [&] { *triangle = Triangle2D(Vector2(0, 0), Vector2(9, 0), Vector2(0, 9)); },
        [&] { segment->translate(Vector2(0, 1)); },
        [&] { segment->mirrorX(3); },
        [&] { segment->rotate90Clockwise(); },
        [&] { segment->setPosition(Vector2(7, 7)); },
        [&] { *segment = LineSegment2D(Vector2(1, 1), Vector2(2, 2)); },
    };
    for (size_t i = 0; i < edits.size(); ++i) {
        container.log.clear();
        edits[i]();
        ASSERT_EQ(container.log.size(), 2u) << "edit " << i;
        EXPECT_EQ(container.log[0].substr(0, 4), "will") << "edit " << i;
        EXPECT_EQ(container.log[1].substr(0, 7), "changed") << "edit " << i;
    }
    // The container still holds all three shapes after every edit.
    EXPECT_EQ(container.size(), 3u);
}

TEST(SpatialChangeProtocol, EditsThatChangeNothingOrAreUnbracketedNotifyNothing) {
    auto triangle = makeTriangle();
    auto segment = std::make_shared<LineSegment2D>(Vector2(0, 0), Vector2(1, 0));
    auto polygon = std::make_shared<ConvexPolygon2D>();
    for (Vector2 v : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        polygon->appendVertex(v);
    }
    RecordingContainer container;
    container.add(triangle);
    container.add(segment);
    container.add(polygon);

    // Zero offsets, setting a vertex or end to the value it already has, and appending nothing all
    // count as no change.
    triangle->moveVertex(0, Vector2());
    triangle->setVertex(1, Vector2(1, 0));
    segment->translate(Vector2());
    segment->setStart(Vector2(0, 0));
    segment->moveVertex(1, Vector2());
    polygon->appendVertices(List<Vector2>().getIterator());
    // The polygon's vertex-level edits leave bracketing to their caller.
    polygon->moveVertex(0, Vector2(-1, 0));
    polygon->setVertex(1, Vector2(2, 0));
    // With four vertices removeVertex succeeds; with three left removeLastVertex reports false,
    // and neither sends a notice.
    EXPECT_TRUE(polygon->removeVertex(3));
    EXPECT_FALSE(polygon->removeLastVertex());
    EXPECT_TRUE(container.log.empty());
}

TEST(SpatialChangeProtocol, AShapeInNoContainerOnlyCountsBrackets) {
    Triangle2D triangle(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1));
    EXPECT_FALSE(triangle.isUpdating());
    // Outside any container brackets still nest: isUpdating stays true until every beginUpdate has
    // its endUpdate.
    triangle.beginUpdate();
    triangle.beginUpdate();
    EXPECT_TRUE(triangle.isUpdating());
    triangle.endUpdate();
    EXPECT_TRUE(triangle.isUpdating());
    triangle.endUpdate();
    EXPECT_FALSE(triangle.isUpdating());
}

TEST(SpatialChangeProtocol, ContainersRegisterAndUnregister) {
    auto triangle = makeTriangle();
    RecordingContainer container;
    RecordingContainer quiet;
    quiet.stopTracking();

    // An empty weak pointer is refused, as is a second add of the same shape.
    EXPECT_FALSE(container.add(std::weak_ptr<SpatialObject2D>()));
    EXPECT_TRUE(container.add(triangle));
    EXPECT_FALSE(container.add(triangle));
    EXPECT_TRUE(quiet.add(triangle));
    EXPECT_FALSE(container.contains(nullptr));

    triangle->translate(Vector2(1, 0));
    EXPECT_EQ(container.log.size(), 2u);  // registered once, told once
    EXPECT_TRUE(quiet.log.empty());       // a non-tracking container hears nothing

    RecordingContainer stranger;
    // Removing from a container that never held the shape, or removing null, reports false.
    EXPECT_FALSE(stranger.remove(triangle.get()));
    EXPECT_FALSE(stranger.remove(nullptr));
    EXPECT_TRUE(container.remove(triangle.get()));
    EXPECT_FALSE(container.contains(triangle.get()));
    container.log.clear();
    // Once removed, the shape no longer notifies that container.
    triangle->translate(Vector2(1, 0));
    EXPECT_TRUE(container.log.empty());
}

TEST(SpatialChangeProtocol, DyingShapesLeaveTheirContainers) {
    RecordingContainer first;
    RecordingContainer second;
    {
        // Both shapes die at the closing brace; every container holding them must drop them
        // without any remove call.
        auto segment = std::make_shared<LineSegment2D>(Vector2(0, 0), Vector2(1, 0));
        auto polygon = std::make_shared<ConvexPolygon2D>();
        polygon->appendVertex(Vector2(0, 0));
        first.add(segment);
        second.add(segment);
        first.add(polygon);
        EXPECT_EQ(first.size(), 2u);
    }
    EXPECT_EQ(first.size(), 0u);
    EXPECT_EQ(second.size(), 0u);

    auto triangle = makeTriangle();
    first.add(triangle);
    second.add(triangle);
    // removeFromAllContainers empties both containers and stops their notices, so the later
    // translate logs nothing.
    triangle->removeFromAllContainers();
    EXPECT_TRUE(first.isEmpty());
    EXPECT_TRUE(second.isEmpty());
    triangle->translate(Vector2(1, 1));
    EXPECT_TRUE(first.log.empty());
}

TEST(SpatialChangeProtocol, CopiesStartOutsideEveryContainer) {
    auto triangle = makeTriangle();
    int owner = 0;
    triangle->setOwner(&owner);
    RecordingContainer container;
    container.add(triangle);
    // The copies are taken while the original has an owner, a container and an open bracket.
    triangle->beginUpdate();

    Triangle2D copy(*triangle);
    std::unique_ptr<SpatialObject2D> clone = triangle->clone();
    // Neither the owner, the membership nor the open bracket carries over to a copy; the vertices
    // do.
    EXPECT_EQ(copy.getOwner(), nullptr);
    EXPECT_EQ(clone->getOwner(), nullptr);
    EXPECT_FALSE(copy.isUpdating());
    EXPECT_EQ(copy.getVertex(1), Vector2(1, 0));
    triangle->endUpdate();
    container.log.clear();

    // Changes to the copies reach no container, and the original keeps its owner.
    copy.translate(Vector2(1, 0));
    clone->translate(Vector2(1, 0));
    EXPECT_TRUE(container.log.empty());
    EXPECT_EQ(triangle->getOwner(), &owner);
    clone.reset();  // destroying a copy does not disturb the container
    EXPECT_EQ(container.size(), 1u);
}

// --- Type codes ---

TEST(SpatialType, KeysAndDisplayNames) {
    // Codes 0 to 10 in order, each with its key and display name; keys match exactly, so the
    // display name "Circle" is not a key.
    const std::vector<std::pair<const char*, const char*>> table{
        {"vertex", "Vertex"},        {"line", "Line Segment"},    {"circle", "Circle"},
        {"abox", "Aligned Box"},     {"obox", "Oriented Box"},    {"triangle", "Triangle"},
        {"polygon", "Polygon"},      {"lineStrip", "Line Strip"}, {"curve", "Curve"},
        {"composite", "Composite"},  {"inheritor", "Inheritor"}};
    for (int code = 0; code < 11; ++code) {
        EXPECT_EQ(spatialTypeKey(code), table[code].first);
        EXPECT_EQ(spatialTypeDisplayName(code), table[code].second);
        EXPECT_EQ(spatialTypeFromKey(table[code].first), code);
        // Only the aligned box, oriented box, triangle and polygon, codes 3 to 6, count as convex
        // polygon types.
        EXPECT_EQ(isConvexPolygonType(code), code >= 3 && code <= 6) << code;
    }
    // An unknown key gives 11, one past the last code; codes out of range give empty names.
    EXPECT_EQ(spatialTypeFromKey("Circle"), 11);
    EXPECT_EQ(spatialTypeFromKey(""), 11);
    EXPECT_EQ(spatialTypeKey(11), "");
    EXPECT_EQ(spatialTypeKey(-1), "");
    EXPECT_EQ(spatialTypeDisplayName(11), "");
}

// --- Defaults of the base ---

TEST(SpatialObject2D, PlacementAndPointDistances) {
    Triangle2D triangle(Vector2(0, 0), Vector2(3, 0), Vector2(0, 3));
    // setCenter moves the triangle so its centre lands on (10, 10), within rounding.
    triangle.setCenter(Vector2(10, 10));
    EXPECT_NEAR(triangle.getCenter().x(), 10, 1e-12);
    EXPECT_NEAR(triangle.getCenter().y(), 10, 1e-12);
    triangle.setPosition(Vector2(-2, 4));
    EXPECT_EQ(triangle.getPosition(), Vector2(-2, 4));
    // After setPosition the shape spans 3 on x and its y bounds run from 4 to 7 = 4 + 3, with
    // every axis argument but 0 meaning y.
    EXPECT_EQ(triangle.getExtent(0), 3.0);
    EXPECT_EQ(triangle.getMin(1), 4.0);
    EXPECT_EQ(triangle.getMax(7), 7.0);  // any axis but 0 is y

    Triangle2D home(Vector2(0, 0), Vector2(3, 0), Vector2(0, 3));
    const Vector2 inside(0.5, 0.5);
    EXPECT_EQ(home.distanceToPoint(inside, true), 0.0);
    EXPECT_EQ(home.closestPoint(inside), inside);
    EXPECT_DOUBLE_EQ(home.distanceToPoint(inside, false), std::sqrt(0.5));  // to the centre (1, 1)
    // (-2, 1) lies 2 left of the leg on x = 0; its nearest point there is (0, 1), at squared
    // distance 4.
    EXPECT_EQ(home.distanceToPoint(Vector2(-2, 1), true), 2.0);
    EXPECT_EQ(home.squaredDistanceToPoint(Vector2(-2, 1), true), 4.0);
    EXPECT_EQ(home.closestPoint(Vector2(-2, 1)), Vector2(0, 1));
}

TEST(SpatialObject2D, CastRayHandlesRaysStartingInside) {
    Triangle2D triangle(Vector2(0, 0), Vector2(4, 0), Vector2(0, 4));
    // A ray along +x from (-2, 1); the minimum of 3 moves its start to (1, 1), inside, which
    // counts as a hit at that minimum with a zero normal.
    Ray2D ray(Vector2(-2, 1), Vector2(1, 0));
    ray.setHasMin(true);
    ray.setMin(3);  // starts at (1, 1), inside

    RayHit2D inside = triangle.castRay(ray);
    EXPECT_TRUE(inside.hit);
    EXPECT_EQ(inside.t, 3.0);
    EXPECT_EQ(inside.normal, Vector2(0, 0));

    // Without a minimum the ray is taken from outside: it meets the left edge.
    ray.setHasMin(false);
    RayHit2D outside = triangle.castRay(ray);
    EXPECT_TRUE(outside.hit);
    // From (-2, 1) the left leg x = 0 is reached at t = 2, with the outward normal (-1, 0).
    EXPECT_EQ(outside.t, 2.0);
    EXPECT_EQ(outside.normal, Vector2(-1, 0));

    // A minimum outside the shape still casts from outside.
    ray.setHasMin(true);
    ray.setMin(0);
    EXPECT_EQ(triangle.castRay(ray).t, 2.0);
}

TEST(SpatialObject2D, BaseContainmentByType) {
    Triangle2D triangle(Vector2(0, 0), Vector2(4, 0), Vector2(0, 4));
    PointShape vertexInside(TypeVertex, Vector2(1, 1));
    PointShape vertexOutside(TypeVertex, Vector2(5, 5));
    // A vertex is contained when its point is inside: (1, 1) is, while (5, 5) lies beyond the
    // hypotenuse x + y = 4.
    EXPECT_TRUE(triangle.contains(vertexInside));
    EXPECT_FALSE(triangle.contains(vertexOutside));
    EXPECT_EQ(triangle.getRelation(vertexInside), RelationContains);
    EXPECT_EQ(triangle.getRelation(vertexOutside), RelationApart);
    // Kinds the base cannot judge are never contained.
    for (SpatialType type : {TypeCircle, TypeLineStrip, TypeCurve}) {
        PointShape other(type, Vector2(1, 1));
        EXPECT_FALSE(triangle.contains(other)) << type;
    }
}

TEST(SpatialObject2D, DistanceBetweenShapesThatBothDeferEnds) {
    // Neither shape measures the other's kind: the exchange must still end.
    PointShape a(TypeLineStrip, Vector2(0, 0));
    PointShape b(TypeCurve, Vector2(3, 4));
    // From (0, 0) to (3, 4): squared distance 25 and distance 5, the same from either side.
    EXPECT_EQ(a.squaredDistanceFrom(b), 25.0);
    EXPECT_EQ(b.squaredDistanceFrom(a), 25.0);
    EXPECT_EQ(a.distanceTo(b, false), 5.0);

    // A polygon hands an unknown kind to it, whose base hands it back.
    ConvexPolygon2D square;
    for (Vector2 v : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        square.appendVertex(v);
    }
    PointShape far(TypeLineStrip, Vector2(3, 0.5));
    // The unit square's nearest point to (3, 0.5) is (1, 0.5), 2 away, so the squared distance is
    // 4.
    EXPECT_EQ(square.squaredDistanceFrom(far), 4.0);
    EXPECT_EQ(far.squaredDistanceFrom(square), 4.0);
}

TEST(SpatialObject2D, IntersectionBetweenShapesThatBothDeferEnds) {
    // Kinds that leave intersection to the other shape: answered from the
    // outlines once the question comes back.
    PointShape a(TypeLineStrip, Vector2(0, 0));
    PointShape b(TypeCurve, Vector2(3, 4));
    PointShape c(TypeCurve, Vector2(0, 0));
    // (0, 0) and (3, 4) are apart, while a and c share the point (0, 0) and so meet.
    EXPECT_FALSE(a.intersects(b));
    EXPECT_FALSE(b.intersects(a));
    EXPECT_TRUE(a.intersects(c));
    EXPECT_EQ(a.getRelation(b), RelationApart);

    ConvexPolygon2D square;
    for (Vector2 v : {Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)}) square.appendVertex(v);
    PointShape inside(TypeLineStrip, Vector2(1, 1));
    PointShape outside(TypeLineStrip, Vector2(3, 1));
    // (1, 1) lies inside the 2 by 2 square and (3, 1) lies 1 beyond its right side.
    EXPECT_TRUE(square.intersects(inside));
    EXPECT_TRUE(inside.intersects(square));
    EXPECT_FALSE(square.intersects(outside));
    EXPECT_FALSE(outside.intersects(square));
    EXPECT_EQ(square.getRelation(outside), RelationApart);
}

}  // namespace
