/*
 * Tests for Circle: its radius is kept as a non-negative magnitude alongside its square, and its
 * edits notify a container only when something actually changes. The outline counts as inside. It
 * also checks how circles relate to circles, boxes, triangles and segments, ray casts under a
 * ray's minimum and maximum, bounding growth, the perimeter parameter, sweeping into a composite,
 * and random sampling.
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
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Triangle2D.h"
#include "SpatialTestShapes.h"

using namespace Project::Spatial;
using Project::Math::Ray2D;
using Project::Math::RayHit2D;
using SpatialTest::RecordingContainer;
using SpatialTest::Vector2;

namespace {

TEST(Circle, RadiusIsStoredAsItsMagnitudeWithItsSquare) {
    auto circle = std::make_shared<Circle>(Vector2(1, 2), -3);
    // A radius of -3 is stored as 3, so the bounds run from 1 - 3 = -2 in x up to 2 + 3 = 5 in y,
    // giving a width of 6.
    EXPECT_EQ(circle->getRadius(), 3.0);
    EXPECT_EQ(circle->getRadiusSquared(), 9.0);
    EXPECT_EQ(circle->getDiameter(), 6.0);
    EXPECT_EQ(circle->getMinX(), -2.0);
    EXPECT_EQ(circle->getMaxY(), 5.0);
    EXPECT_EQ(circle->getWidth(), 6.0);
    EXPECT_DOUBLE_EQ(circle->getArea(), 9.0 * M_PI);

    // Setting the radius and centre to the values they already have, and translating by zero, adds
    // nothing to the log; only the three edits below that change the circle are recorded, as six
    // entries.
    RecordingContainer container;
    container.add(circle);
    circle->setRadius(3);
    circle->setCenter(Vector2(1, 2));
    circle->translate(Vector2());
    EXPECT_TRUE(container.log.empty());
    circle->setRadius(-2);
    EXPECT_EQ(circle->getRadius(), 2.0);
    EXPECT_EQ(circle->getRadiusSquared(), 4.0);
    circle->setPosition(Vector2(5, 5));
    EXPECT_EQ(circle->getCenter(), Vector2(5, 5));
    circle->mirrorX(0);
    EXPECT_EQ(circle->getCenter(), Vector2(-5, 5));
    EXPECT_EQ(container.log.size(), 6u);
}

TEST(Circle, OutlineIsInside) {
    Circle circle(Vector2(0, 0), 1);
    EXPECT_TRUE(circle.containsPoint(Vector2(1, 0)));
    EXPECT_TRUE(circle.containsPoint(Vector2(0, -1)));
    // At (1, 1e-4) the squared distance is 1 + 1e-8, which lies just past the radius.
    EXPECT_FALSE(circle.containsPoint(Vector2(1, 1e-4)));
    // With the flag set, a point inside is at distance zero; without it, the point is 0.5 from the
    // outline.
    EXPECT_EQ(circle.distanceToPoint(Vector2(0.5, 0), true), 0.0);
    EXPECT_EQ(circle.distanceToPoint(Vector2(0.5, 0), false), 0.5);
    EXPECT_EQ(circle.closestPoint(Vector2(3, 0)), Vector2(1, 0));
    EXPECT_EQ(circle.closestBoundaryPoint(Vector2(0, -4)), Vector2(0, -1));
    // (0, 3) lies 3 from the centre, so it is 3 - 1 = 2 outside the outline.
    EXPECT_EQ(circle.distanceToPoint(Vector2(0, 3), true), 2.0);
}

TEST(Circle, RelationWithCircles) {
    struct Case {
        double radius, otherRadius, distance;
        int relation;
    };
    // Each case places circle b on the x axis at the given distance from a and gives a's relation
    // to b. In {3, 1, 2}, b reaches x = 3, exactly a's outline, and is still contained. With radii
    // swapped, the smaller circle cannot hold the larger one.
    const std::vector<Case> cases{
        {1, 1, 2, RelationIntersects},    // touching outside counts
        {1, 1, 2.5, RelationApart},
        {3, 1, 2, RelationContains},      // touching inside is still held
        {1, 3, 2, RelationIntersects},    // seen from the smaller one
        {3, 1, 2.5, RelationIntersects},
        {2, 2, 0, RelationContains},      // equal circles hold each other
    };
    for (const Case& c : cases) {
        Circle a(Vector2(0, 0), c.radius);
        Circle b(Vector2(c.distance, 0), c.otherRadius);
        EXPECT_EQ(a.getRelation(b), c.relation) << c.radius << " " << c.otherRadius << " " << c.distance;
        EXPECT_EQ(a.intersects(b), c.relation != RelationApart);
        EXPECT_EQ(a.contains(b), c.relation == RelationContains);
    }
    Circle a(Vector2(0, 0), 1);
    Circle b(Vector2(5, 0), 2);
    // The centres are 5 apart and the radii add to 3, so the gap is 2, squared 4, in either order.
    // Without the flag the result is the squared centre distance, 25.
    EXPECT_EQ(a.squaredDistanceTo(b, true), 4.0);
    EXPECT_EQ(b.squaredDistanceTo(a, true), 4.0);
    EXPECT_EQ(a.squaredDistanceTo(b, false), 25.0);
}

TEST(Circle, AgainstPolygonKindsAndSegments) {
    Circle unit(Vector2(0, 0), 1);
    // The nearest box point lies on the outline.
    EXPECT_TRUE(unit.intersects(AlignedBox2D(Vector2(1, -1), Vector2(2, 1))));
    EXPECT_TRUE(AlignedBox2D(Vector2(1, -1), Vector2(2, 1)).intersects(unit));
    // Nearest point (0.8, 0.8) is farther than 1.
    EXPECT_FALSE(unit.intersects(AlignedBox2D(Vector2(0.8, 0.8), Vector2(2, 2))));
    EXPECT_FALSE(AlignedBox2D(Vector2(0.8, 0.8), Vector2(2, 2)).intersects(unit));
    EXPECT_EQ(AlignedBox2D(Vector2(-2, -2), Vector2(2, 2)).getRelation(unit), RelationContains);
    // A box whose sides touch the circle still contains it. The half-size box has corners about
    // 0.707 from the centre, so the circle holds the box but not the other way round.
    EXPECT_EQ(AlignedBox2D(Vector2(-1, -1), Vector2(1, 1)).getRelation(unit), RelationContains);
    EXPECT_EQ(AlignedBox2D(Vector2(-0.5, -0.5), Vector2(0.5, 0.5)).getRelation(unit), RelationIntersects);
    EXPECT_EQ(unit.getRelation(AlignedBox2D(Vector2(-0.5, -0.5), Vector2(0.5, 0.5))), RelationContains);

    Triangle2D around(Vector2(-5, -5), Vector2(5, -5), Vector2(0, 5));
    // touching has its vertical edge on x = 1, meeting the circle at (1, 0). apart has its edge on
    // x = 2, one unit beyond the outline, so the squared distance is 1.
    Triangle2D touching(Vector2(1, -1), Vector2(3, -1), Vector2(1, 1));
    Triangle2D apart(Vector2(2, 0), Vector2(3, 0), Vector2(2, 1));
    EXPECT_EQ(around.getRelation(unit), RelationContains);
    EXPECT_TRUE(around.contains(unit));
    EXPECT_FALSE(unit.contains(around));
    EXPECT_EQ(unit.getRelation(around), RelationIntersects);
    EXPECT_EQ(touching.getRelation(unit), RelationIntersects);
    EXPECT_TRUE(unit.intersects(touching));
    EXPECT_EQ(apart.getRelation(unit), RelationApart);
    EXPECT_FALSE(unit.intersects(apart));
    EXPECT_EQ(unit.squaredDistanceTo(apart, true), 1.0);
    EXPECT_EQ(apart.squaredDistanceTo(unit, true), 1.0);

    // chord crosses at y = 0.5, tangent grazes at y = 1, inside lies wholly within the circle, and
    // away runs 2 above the outline, giving a squared distance of 4.
    LineSegment2D chord(Vector2(-2, 0.5), Vector2(2, 0.5));
    LineSegment2D tangent(Vector2(-2, 1), Vector2(2, 1));
    LineSegment2D inside(Vector2(-0.5, 0), Vector2(0.5, 0));
    LineSegment2D away(Vector2(-2, 3), Vector2(2, 3));
    EXPECT_TRUE(chord.intersects(unit));
    EXPECT_TRUE(unit.intersects(chord));
    EXPECT_TRUE(unit.intersects(tangent));
    EXPECT_EQ(unit.getRelation(chord), RelationIntersects);
    EXPECT_EQ(unit.getRelation(inside), RelationContains);
    EXPECT_FALSE(unit.intersects(away));
    EXPECT_EQ(unit.squaredDistanceTo(away, true), 4.0);
    EXPECT_EQ(away.squaredDistanceTo(unit, true), 4.0);
}

TEST(Circle, RayCasts) {
    Circle unit(Vector2(0, 0), 1);
    // t is counted in direction lengths: with direction (2, 0), the outline at x = -1 is reached
    // at -5 + 2 * 2, so t = 2.
    RayHit2D hit = unit.castRay(Ray2D(Vector2(-5, 0), Vector2(2, 0)));
    EXPECT_TRUE(hit.hit);
    EXPECT_EQ(hit.t, 2.0);
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    EXPECT_EQ(hit.point, Vector2(-1, 0));
    // A ray heading away, or one passing 1.5 from the centre, never meets the unit circle.
    EXPECT_FALSE(unit.castRay(Ray2D(Vector2(5, 0), Vector2(2, 0))).hit);
    EXPECT_FALSE(unit.castRay(Ray2D(Vector2(-5, 1.5), Vector2(1, 0))).hit);

    // A maximum before the near crossing misses; a minimum past it takes the
    // far crossing, with the normal still facing the ray.
    Ray2D shortRay(Vector2(-5, 0), Vector2(1, 0));
    // With a unit direction the near crossing is at t = 4, beyond the maximum of 3.5.
    shortRay.setHasMax(true);
    shortRay.setMax(3.5);
    EXPECT_FALSE(unit.castRay(shortRay).hit);
    Ray2D late(Vector2(-5, 0), Vector2(1, 0));
    late.setHasMin(true);
    late.setMin(5);
    // The minimum of 5 skips the near crossing at t = 4, leaving the far one at t = 6.
    RayHit2D far = unit.castRayOutside(late);
    EXPECT_TRUE(far.hit);
    EXPECT_EQ(far.t, 6.0);
    EXPECT_EQ(far.normal, Vector2(-1, 0));

    // Starting inside with a minimum: a hit right there.
    Ray2D fromInside(Vector2(0, 0), Vector2(1, 0));
    fromInside.setHasMin(true);
    fromInside.setMin(0);
    // The origin is inside and the minimum admits t = 0, so the hit is at the origin with a zero
    // normal.
    RayHit2D there = unit.castRay(fromInside);
    EXPECT_TRUE(there.hit);
    EXPECT_EQ(there.t, 0.0);
    EXPECT_EQ(there.normal, Vector2(0, 0));
    // The same ray without a minimum, the centre behind the origin: a miss.
    EXPECT_FALSE(unit.castRay(Ray2D(Vector2(0.5, 0), Vector2(1, 0))).hit);
}

TEST(Circle, BoundingOperations) {
    Circle circle(Vector2(0, 0), 1);
    // (3, 4) is 5 from the centre, so the radius grows to 5 and the centre stays put. The later
    // point (1, 1) is already inside and changes nothing.
    circle.includePoint(Vector2(3, 4));
    EXPECT_EQ(circle.getRadius(), 5.0);
    EXPECT_EQ(circle.getCenter(), Vector2(0, 0));
    circle.includePoint(Vector2(1, 1));
    EXPECT_EQ(circle.getRadius(), 5.0);

    // The other circle's centre is 5 away and its radius is 2, so covering it needs 5 + 2 = 7.
    circle.includeBounds(Circle(Vector2(4, 3), 2));
    EXPECT_EQ(circle.getRadius(), 7.0);
    circle.grow(2);
    EXPECT_EQ(circle.getRadius(), 8.0);

    circle.setToPoint(Vector2(1, 1));
    EXPECT_EQ(circle.getRadius(), 0.0);
    EXPECT_EQ(circle.getCenter(), Vector2(1, 1));

    // From the shape's centre, growing to its vertices.
    circle.setToBoundsOf(Triangle2D(Vector2(0, 0), Vector2(6, 0), Vector2(0, 6)));
    // The triangle's centre is its vertex mean (2, 2). Its farthest vertices, (6, 0) and (0, 6),
    // are sqrt(16 + 4) away.
    EXPECT_EQ(circle.getCenter(), Vector2(2, 2));
    EXPECT_DOUBLE_EQ(circle.getRadius(), std::sqrt(20.0));
    // Any other kind by the corners of its bounds.
    circle.setToBoundsOf(LineSegment2D(Vector2(0, 0), Vector2(2, 0)));
    // The segment's bounds run from (0, 0) to (2, 0), so the circle is centred at (1, 0) with
    // radius 1.
    EXPECT_EQ(circle.getRadius(), 1.0);
}

TEST(Circle, PerimeterRunsCounterClockwiseFromTheRight) {
    Circle unit(Vector2(0, 0), 1);
    struct Case {
        double t;
        Vector2 expected;
    };
    // The parameter counts whole turns, so 1.75 and -0.25 both land on 0.75 of a turn, at the
    // bottom point.
    for (const Case& c : std::vector<Case>{{0, Vector2(1, 0)},
                                           {0.25, Vector2(0, 1)},
                                           {0.5, Vector2(-1, 0)},
                                           {1.75, Vector2(0, -1)},
                                           {-0.25, Vector2(0, -1)}}) {
        Vector2 p = unit.pointAtPerimeter(c.t);
        EXPECT_NEAR(p.x(), c.expected.x(), 1e-12) << c.t;
        EXPECT_NEAR(p.y(), c.expected.y(), 1e-12) << c.t;
    }
}

TEST(Circle, SweepIsBothCirclesAndTheBandBetween) {
    Circle unit(Vector2(0, 0), 1);
    // Sweeping by (4, 0) gives circles at both ends plus an oriented band of length 4 and height
    // 2, the diameter, starting at (0, -1).
    std::unique_ptr<SpatialObject2D> swept = unit.sweep(Vector2(4, 0));
    ASSERT_EQ(swept->getType(), TypeComposite);
    const CompositeObject2D& composite = dynamic_cast<const CompositeObject2D&>(*swept);
    ASSERT_EQ(composite.getMemberCount(), 3u);
    int circles = 0;
    auto members = composite.getMembers();
    while (members.hasNext()) {
        std::shared_ptr<SpatialObject2D> member = members.next().lock();
        if (member->getType() == TypeCircle) {
            ++circles;
            EXPECT_TRUE(member->getCenter() == Vector2(0, 0) || member->getCenter() == Vector2(4, 0));
            EXPECT_EQ(dynamic_cast<Circle&>(*member).getRadius(), 1.0);
        } else {
            ASSERT_EQ(member->getType(), TypeOrientedBox);
            const OrientedBox2D& band = dynamic_cast<const OrientedBox2D&>(*member);
            EXPECT_EQ(band.getCorner(false, false), Vector2(0, -1));
            EXPECT_EQ(band.getDirection(), Vector2(1, 0));
            EXPECT_EQ(band.getBoxWidth(), 4.0);
            EXPECT_EQ(band.getBoxHeight(), 2.0);
        }
    }
    EXPECT_EQ(circles, 2);
    // (2, 0.9) lies in the band, (4.9, 0) lies in the end circle, and (2, 1.1) is just above the
    // band.
    EXPECT_TRUE(swept->containsPoint(Vector2(2, 0.9)));
    EXPECT_TRUE(swept->containsPoint(Vector2(4.9, 0)));
    EXPECT_FALSE(swept->containsPoint(Vector2(2, 1.1)));
}

TEST(Circle, RandomPointsFallInside) {
    // A fixed seed makes the 200 samples the same on every run.
    Project::Math::RandomGenerator generator(7);
    Circle circle(Vector2(3, -2), 2);
    for (int i = 0; i < 200; ++i) {
        Vector2 p = Project::Math::randomPointInCircle(generator, circle);
        // Within the radius, allowing for the rounding of sine and cosine.
        EXPECT_LE(p.distanceTo(circle.getCenter()), 2.0 + 1e-12);
    }
}

}  // namespace
