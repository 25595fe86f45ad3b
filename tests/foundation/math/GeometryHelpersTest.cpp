/*
 * Checks the free geometry functions on Vector2 values, together with Ray2D and RayHit2D. These
 * cover segment and line intersection, crossings of axis-aligned lines, ray parameters along
 * segments, circle tests, side-of-line tests, closest points and distances, and the turn that aims
 * an offset barrel at a target. Output parameters are preset to marker values, so each miss can be
 * shown to leave them untouched. MathPrinters.h supplies the printers that make failing vectors
 * and angles readable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/math/GeometryHelpers.h"
#include "foundation/math/Ray2D.h"
#include "foundation/math/RayHit2D.h"

#include "foundation/math/MathPrinters.h"

using namespace Project::Math;

namespace {

// One row of the parameterised segment test: the segments p1 to p2 and q1 to q2, whether they
// meet, and the meeting point when they do.
struct SegmentCase {
    const char* name;
    Vector2 p1, p2, q1, q2;
    bool meet;
    Vector2 point;
};

// Lets gtest name a failing case by its name field instead of dumping its bytes.
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class IntersectSegmentsTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(IntersectSegmentsTest, MeetsAsDocumented)
{
    const SegmentCase& c = GetParam();
    // Preset to (99, 99) so that a false result can be shown to leave the output alone.
    Vector2 point(99, 99);
    EXPECT_EQ(intersectSegments(c.p1, c.p2, c.q1, c.q2, &point), c.meet);
    EXPECT_EQ(point, c.meet ? c.point : Vector2(99, 99));
    // Without an output the answer is the same.
    EXPECT_EQ(intersectSegments(c.p1, c.p2, c.q1, c.q2), c.meet);
}

// In the order in which the cases are tried: p vertical, q vertical,
// p horizontal, q horizontal, then the general case.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectSegmentsTest,
    ::testing::Values(
        SegmentCase{"pVerticalCrossesDiagonal", {1, -1}, {1, 3}, {0, 0}, {2, 2}, true, {1, 1}},
        SegmentCase{"pVerticalOutsideQsXRange", {3, -1}, {3, 3}, {0, 0}, {2, 2}, false, {}},
        SegmentCase{"pVerticalPassesBelow", {1, 2}, {1, 3}, {0, 0}, {2, 0.5}, false, {}},
        SegmentCase{"bothVerticalOverlapping", {0, 0}, {0, 2}, {0, 1}, {0, 3}, false, {}},
        SegmentCase{"qVerticalCrossesHorizontal", {0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},
        SegmentCase{"qVerticalTouchesEnd", {0, 0}, {2, 0}, {2, 0}, {2, 5}, true, {2, 0}},
        SegmentCase{"pHorizontalCrossesDiagonal", {0, 1}, {4, 1}, {1, 0}, {3, 2}, true, {2, 1}},
        SegmentCase{"pHorizontalAboveQ", {0, 5}, {4, 5}, {1, 0}, {3, 2}, false, {}},
        SegmentCase{"bothHorizontalOverlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {}},
        SegmentCase{"qHorizontalCrossesDiagonal", {1, 0}, {3, 2}, {0, 1}, {4, 1}, true, {2, 1}},
        SegmentCase{"qHorizontalMissedToTheSide", {1, 0}, {3, 2}, {3, 1}, {4, 1}, false, {}},
        SegmentCase{"diagonalsCross", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        SegmentCase{"diagonalsTouchAtEnds", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, {1, 1}},
        SegmentCase{"linesMeetBeyondSegments", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false, {}},
        SegmentCase{"collinearOverlapping", {0, 0}, {2, 2}, {1, 1}, {3, 3}, false, {}}));

TEST(LineIntersection, SlopesAndVerticalLines)
{
    Vector2 point;
    // y = x meets y = 2 + 0.5x where x = 2 + 0.5x, that is at (4, 4).
    EXPECT_TRUE(lineIntersection({0, 0}, {1, 1}, {0, 2}, {1, 2.5}, &point));
    EXPECT_EQ(point, Vector2(4, 4));
    // Exactly one vertical line: its x and the other line's y there.
    EXPECT_TRUE(lineIntersection({3, 0}, {3, 1}, {0, 1}, {1, 2}, &point));
    EXPECT_EQ(point, Vector2(3, 4));
    // The vertical line may come second: y = x + 1 at x = -1 gives 0.
    EXPECT_TRUE(lineIntersection({0, 1}, {1, 2}, {-1, 7}, {-1, 8}, &point));
    EXPECT_EQ(point, Vector2(-1, 0));
    // Parallel verticals, parallel slopes and two identical lines have no single point, and none
    // of them writes to point.
    point = Vector2(9, 9);
    EXPECT_FALSE(lineIntersection({0, 0}, {0, 1}, {2, 0}, {2, 1}, &point));
    EXPECT_FALSE(lineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}, &point));
    EXPECT_FALSE(lineIntersection({0, 0}, {1, 1}, {2, 2}, {3, 3}, &point));  // the same line
    EXPECT_EQ(point, Vector2(9, 9));
}

TEST(SegmentCrosses, AxisAlignedSegments)
{
    double x = 0.0;
    // The segment from (0, 0) to (2, 4) reaches y = 2 at x = 1, inside the bounds 5 and 0, which
    // may be given high first.
    EXPECT_TRUE(segmentCrossesHorizontal({0, 0}, {2, 4}, 2.0, 5.0, 0.0, &x));
    EXPECT_EQ(x, 1.0);
    // x = 1 lies outside 1.5 to 5, and y = 5 lies beyond the segment's ends.
    EXPECT_FALSE(segmentCrossesHorizontal({0, 0}, {2, 4}, 2.0, 1.5, 5.0));
    EXPECT_FALSE(segmentCrossesHorizontal({0, 0}, {2, 4}, 5.0, -10.0, 10.0));
    // A segment lying along the line does not count as crossing it.
    EXPECT_FALSE(segmentCrossesHorizontal({0, 1}, {2, 1}, 1.0, 0.0, 2.0));
    // A vertical segment crosses at its own x, and a crossing exactly on a bound (here 1) counts.
    EXPECT_TRUE(segmentCrossesHorizontal({1, 0}, {1, 3}, 2.0, 0.0, 1.0, &x));
    EXPECT_EQ(x, 1.0);
    double y = 0.0;
    // The segment from (0, 0) to (4, 2) meets x = 2 at y = 1, on the upper bound.
    EXPECT_TRUE(segmentCrossesVertical({0, 0}, {4, 2}, 2.0, 0.0, 1.0, &y));
    EXPECT_EQ(y, 1.0);
    EXPECT_FALSE(segmentCrossesVertical({1, 0}, {1, 2}, 1.0, 0.0, 2.0));
    // A horizontal segment meets x = 2 at its own y of 3, on a bound given high first.
    EXPECT_TRUE(segmentCrossesVertical({0, 3}, {4, 3}, 2.0, 5.0, 3.0, &y));
    EXPECT_EQ(y, 3.0);
}

// One ray-and-segment case: the ray's origin and direction, the segment's ends, whether they meet,
// and the expected parameter t.
struct RayCase {
    const char* name;
    Vector2 origin, direction, s1, s2;
    bool meet;
    double t;
};

TEST(LineSegmentIntersection, ParametersOfEitherSign)
{
    // t counts in units of the direction vector, not of length: (2, 0) reaching x = -4 from x = 0
    // gives -2, and (1, 4) reaching y = 8 gives 2. A negative t still counts as a meeting.
    const RayCase cases[] = {
        {"short vertical segment missed", {0, 5}, {1, 0}, {3, 0}, {3, 2}, false, 0},
        {"tall vertical segment", {0, 5}, {1, 0}, {3, 0}, {3, 10}, true, 3},
        {"behind the origin", {0, 5}, {2, 0}, {-4, 0}, {-4, 10}, true, -2},
        {"steep ray divides by y", {0, 0}, {1, 4}, {-5, 8}, {5, 8}, true, 2},
        {"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}, false, 0},
        {"beside a sloped segment", {0, 0}, {0, 1}, {1, 1}, {2, 2}, false, 0},
        {"starting on the segment", {3, 1}, {1, 0}, {3, 0}, {3, 2}, true, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // 42 marks t as unwritten, and a miss must leave it so.
        double t = 42.0;
        EXPECT_EQ(lineSegmentIntersection(c.origin, c.direction, c.s1, c.s2, &t), c.meet);
        EXPECT_EQ(t, c.meet ? c.t : 42.0);
    }
}

TEST(SegmentIntersectsCircle, EndsAndCrossings)
{
    const Vector2 centre(0, 0);
    // An end lying exactly on the rim counts as meeting. The segment from (2, -5) to (3, 5) stays
    // at x of 2 or more, so it misses the unit circle.
    EXPECT_TRUE(segmentIntersectsCircle({1, 0}, {5, 5}, centre, 1.0));    // an end on the rim
    EXPECT_TRUE(segmentIntersectsCircle({-5, 0.5}, {5, 0.5}, centre, 1.0));  // passes through
    EXPECT_FALSE(segmentIntersectsCircle({-5, 2}, {5, 2}, centre, 1.0));
    EXPECT_FALSE(segmentIntersectsCircle({2, -5}, {3, 5}, centre, 1.0));
    EXPECT_TRUE(segmentIntersectsCircle({-3, -3}, {3, 3}, centre, 0.5));  // diagonal through
}

TEST(LineSides, PointsOnTheLineCountAsLeft)
{
    EXPECT_TRUE(isLeftOfOrOn({0, 0}, {0, 1}, {5, 0}));
    EXPECT_FALSE(isLeftOfOrOn({0, 0}, {0, 1}, {5, -0.1}));
    // Line along +x: left is +y.
    EXPECT_TRUE(sameSideOfLine({0, 0}, {1, 0}, {3, 2}, {-3, 1}));
    EXPECT_FALSE(sameSideOfLine({0, 0}, {1, 0}, {3, 2}, {-3, -1}));
    // (3, 0) lies on the line and counts as left, so it shares a side with (-3, 1) but not with
    // (-3, -1).
    EXPECT_TRUE(sameSideOfLine({0, 0}, {1, 0}, {3, 0}, {-3, 1}));
    EXPECT_FALSE(sameSideOfLine({0, 0}, {1, 0}, {3, 0}, {-3, -1}));
}

TEST(SegmentDistances, ClosestPointsAndDistances)
{
    // When the foot of the perpendicular falls outside the segment, the closest point is the
    // nearer end.
    EXPECT_EQ(closestPointOnSegment({0, 0}, {2, 0}, {5, 5}), Vector2(2, 0));
    EXPECT_EQ(closestPointOnSegment({0, 0}, {2, 0}, {1, 3}), Vector2(1, 0));
    EXPECT_EQ(closestPointOnSegment({0, 0}, {2, 0}, {-1, -1}), Vector2(0, 0));
    // A segment of zero length has its one point as the closest, and (4, 5) lies 3 across and 4 up
    // from it, a distance of 5.
    EXPECT_EQ(closestPointOnSegment({1, 1}, {1, 1}, {4, 5}), Vector2(1, 1));
    EXPECT_EQ(distanceToSegment({1, 1}, {1, 1}, {4, 5}), 5.0);
    // (5, 4) is nearest the end (2, 0): 3 across and 4 up again give 5.
    EXPECT_EQ(distanceToSegment({0, 0}, {2, 0}, {5, 4}), 5.0);
    EXPECT_EQ(distanceSquaredToSegment({0, 0}, {2, 0}, {1, 3}), 9.0);
    // Crossing segments are at distance 0. In the next case the nearest pair is the end (1, 2) and
    // (1, 0), so the squared distance is 4.
    EXPECT_EQ(segmentDistanceSquared({0, 0}, {2, 2}, {0, 2}, {2, 0}), 0.0);
    EXPECT_EQ(segmentDistanceSquared({0, 0}, {2, 0}, {1, 2}, {5, 3}), 4.0);
    // Parallel overlapping segments do not "meet", so their distance is that
    // of their end points.
    EXPECT_EQ(segmentDistanceSquared({0, 0}, {2, 0}, {1, 1}, {3, 1}), 1.0);
}

// One aiming case: the pivot, the barrel base's offset from it, the barrel's direction before
// turning, and the target.
struct AimCase {
    const char* name;
    Vector2 pivot, offset;
    double barrelDegrees;
    Vector2 target;
};

TEST(RotationToAim, PutsTheTargetOnTheBarrelLine)
{
    const AimCase cases[] = {
        {"barrel at the pivot", {0, 0}, {0, 0}, 0, {3, 4}},
        {"base to the right, barrel up", {0, 0}, {1, 0}, 90, {1, 5}},
        {"base to the right, barrel up, target left", {0, 0}, {1, 0}, 90, {-6, 2}},
        {"barrel pointing down", {2, 3}, {0, 2}, 270, {10, -4}},
        {"barrel askew", {-1, 1}, {1.5, 0.5}, 20, {-8, -6}},
        {"barrel outward along the arm", {0, 0}, {2, 0}, 0, {0, 9}},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        AngleDelta turn = rotationToAim(c.pivot, c.offset, Angle::fromDegrees(c.barrelDegrees),
                                        c.target);
        // The turn is normalised into [0, 2π).
        EXPECT_GE(turn.radians(), 0.0);
        EXPECT_LT(turn.radians(), TWO_PI);
        // Rebuild the turned barrel: rotate the offset about the pivot, and turn the barrel
        // direction by the same amount.
        Vector2 base = c.pivot + c.offset.rotated(turn);
        Vector2 barrel(Angle::fromDegrees(c.barrelDegrees) + turn);
        Vector2 toTarget = c.target - base;
        // On the line, and in front of the barrel.
        EXPECT_NEAR(barrel.rotated90().dot(toTarget), 0.0, 1e-9);
        EXPECT_GT(barrel.dot(toTarget), 0.0);
    }
    // A target already on the barrel's line needs no turn (or a full one).
    AngleDelta none = rotationToAim({0, 0}, {1, 0}, Angle::fromDegrees(90), {1, 5});
    // Comparing as angles lets a result of 0 or of almost 2π pass alike.
    EXPECT_NEAR(Angle(none).distanceTo(Angle()).radians(), 0.0, 1e-12);
}

TEST(RotationToAim, TargetNearerThanTheBarrelBaseGivesNoTurn)
{
    // Targets nearer the pivot than the barrel base, 3 away, give a turn of exactly 0.
    EXPECT_EQ(rotationToAim({0, 0}, {3, 0}, Angle(), {0, 1}).radians(), 0.0);
    EXPECT_EQ(rotationToAim({0, 0}, {3, 0}, Angle(), {0, 2.999}).radians(), 0.0);
    // A barrel at the pivot aimed at the pivot: no turn, never not-a-number.
    EXPECT_EQ(rotationToAim({2, 3}, {0, 0}, Angle::fromDegrees(45), {2, 3}).radians(), 0.0);
}

TEST(Ray2D, RangeAndFacing)
{
    Ray2D ray(Vector2(1, 1), Vector2(2, 0));
    // pointAt(1.5) is (1, 1) + 1.5 × (2, 0) = (4, 1).
    EXPECT_EQ(ray.pointAt(1.5), Vector2(4, 1));
    // Before the bounds are switched on, every parameter is in range, even -100.
    EXPECT_TRUE(ray.isParameterInRange(-100.0));
    ray.setMin(0.0);
    ray.setHasMin(true);
    ray.setMax(2.0);
    ray.setHasMax(true);
    // Once enabled, both bounds are inclusive.
    EXPECT_TRUE(ray.isParameterInRange(0.0));
    EXPECT_TRUE(ray.isParameterInRange(2.0));
    EXPECT_FALSE(ray.isParameterInRange(-0.1));
    EXPECT_FALSE(ray.isParameterInRange(2.1));

    // Either way round, the edge's normal faces back toward the ray's origin.
    EXPECT_EQ(ray.facingNormal(Vector2(0, 3)), Vector2(-1, 0));
    EXPECT_EQ(ray.facingNormal(Vector2(0, -3)), Vector2(-1, 0));
    // (5, 0) and (-5, 0) both come back as (-1, 0), pointing back along the ray, while (0, 2), at
    // right angles to the ray, gives (0, -1).
    EXPECT_EQ(ray.facingDirection(Vector2(5, 0)), Vector2(-1, 0));
    EXPECT_EQ(ray.facingDirection(Vector2(-5, 0)), Vector2(-1, 0));
    EXPECT_EQ(ray.facingDirection(Vector2(0, 2)), Vector2(-0.0, -1));
}

TEST(RayHit2D, CloserHits)
{
    RayHit2D miss;
    // A hit carries t, a point and optionally a normal; the default one is a miss with t of 0.
    RayHit2D near(2.0, Vector2(2, 0), Vector2(-1, 0));
    RayHit2D far(5.0, Vector2(5, 0));
    EXPECT_FALSE(miss.hit);
    EXPECT_EQ(miss.t, 0.0);
    // Any hit is closer than a miss, an equal t is not closer, and a miss is never closer than
    // anything, not even another miss.
    EXPECT_TRUE(near.isCloserThan(miss));
    EXPECT_TRUE(near.isCloserThan(far));
    EXPECT_FALSE(far.isCloserThan(near));
    EXPECT_FALSE(near.isCloserThan(near));
    EXPECT_FALSE(miss.isCloserThan(far));
    EXPECT_FALSE(miss.isCloserThan(miss));
    EXPECT_EQ(near.normal, Vector2(-1, 0));
    EXPECT_EQ(far.point, Vector2(5, 0));
}

}  // namespace
