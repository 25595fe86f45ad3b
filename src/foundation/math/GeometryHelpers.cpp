/*
 * Every test and distance here rests on three primitives: slope-intercept line intersection, and
 * crossings of a general segment with a horizontal or vertical one. intersectSegments sends
 * vertical and then horizontal segments to the crossing helpers, which reject a parallel partner
 * themselves. It handles the general case by intersecting the two lines and range-checking x. The
 * ray, circle and segment-distance tests are built from intersectSegments and
 * closestPointOnSegment. rotationToAim solves the pivot, barrel-base and target triangle with the
 * law of sines.
 */
#include "foundation/math/GeometryHelpers.h"

#include <cmath>

#include "foundation/math/ScalarHelpers.h"

namespace Project {
namespace Math {

namespace {

// Divides by the x difference; every caller first rules out a vertical pair (equal x), so the
// divisor is never zero.
double slopeOf(const Vector2& a, const Vector2& b)
{
    return (b.y() - a.y()) / (b.x() - a.x());
}

}  // namespace

bool lineIntersection(const Vector2& p1, const Vector2& p2, const Vector2& q1, const Vector2& q2,
                      Vector2* out)
{
    const bool pVertical = p1.x() == p2.x();
    const bool qVertical = q1.x() == q2.x();
    // Two vertical lines are parallel or identical and have no single meeting point.
    if (pVertical && qVertical)
        return false;
    Vector2 point;
    if (!pVertical && !qVertical) {
        double mp = slopeOf(p1, p2);
        double mq = slopeOf(q1, q2);
        // Equal slopes mean parallel or identical lines; the comparison is exact, so nearly
        // parallel lines still meet far away.
        if (mp == mq)
            return false;
        double cp = p1.y() - mp * p1.x();
        double cq = q1.y() - mq * q1.x();
        // Example: p through (0,0),(1,1) gives mp 1, cp 0; q through (0,2),(1,1) gives mq -1, cq
        // 2; x = (2 - 0) / (1 + 1) = 1 and y = 1.
        double x = (cq - cp) / (mp - mq);
        point.set(x, cp + mp * x);
    } else {
        // One vertical line at x = v; the other's slope and intercept give y.
        const Vector2& v = pVertical ? p1 : q1;
        // The other line cannot be vertical here, because two vertical lines returned above.
        const Vector2& a = pVertical ? q1 : p1;
        const Vector2& b = pVertical ? q2 : p2;
        double m = slopeOf(a, b);
        double c = a.y() - m * a.x();
        point.set(v.x(), m * v.x() + c);
    }
    if (out)
        *out = point;
    return true;
}

bool segmentCrossesHorizontal(const Vector2& a, const Vector2& b, double y0, double x1, double x2,
                              double* outX)
{
    // A horizontal a-b is parallel to the horizontal segment, so it never counts, even when it
    // overlaps it.
    if (a.y() == b.y())
        return false;
    double x = a.x();
    if (a.x() != b.x()) {
        // Interpolates along a-b to height y0. Example: a (0,0), b (2,4), y0 1 gives x = 0 + 1/4 *
        // 2 = 0.5. On a non-horizontal, non-vertical a-b, an x within a-b's x span places the
        // point on a-b.
        x = a.x() + (y0 - a.y()) / (b.y() - a.y()) * (b.x() - a.x());
        if (!isInRange(x, x1, x2) || !isInRange(x, a.x(), b.x()))
            return false;
    } else if (!isInRange(y0, a.y(), b.y()) || !isInRange(a.x(), x1, x2)) {
        return false;
    }
    if (outX)
        *outX = x;
    return true;
}

bool segmentCrossesVertical(const Vector2& a, const Vector2& b, double x0, double y1, double y2,
                            double* outY)
{
    // Mirror of segmentCrossesHorizontal with the axes swapped: a vertical a-b is parallel and
    // never counts.
    if (a.x() == b.x())
        return false;
    double y = a.y();
    if (a.y() != b.y()) {
        y = a.y() + (x0 - a.x()) / (b.x() - a.x()) * (b.y() - a.y());
        if (!isInRange(y, y1, y2) || !isInRange(y, a.y(), b.y()))
            return false;
    } else if (!isInRange(x0, a.x(), b.x()) || !isInRange(a.y(), y1, y2)) {
        return false;
    }
    if (outY)
        *outY = y;
    return true;
}

bool intersectSegments(const Vector2& p1, const Vector2& p2, const Vector2& q1, const Vector2& q2,
                       Vector2* out)
{
    Vector2 point;
    double coordinate = 0.0;
    // For a vertical p, a quick check that its x lies within q's x span comes first. A q that is
    // also vertical is rejected inside segmentCrossesVertical.
    if (p1.x() == p2.x()) {
        if (!isInRange(p1.x(), q1.x(), q2.x()) ||
            !segmentCrossesVertical(q1, q2, p1.x(), p1.y(), p2.y(), &coordinate))
            return false;
        point.set(p1.x(), coordinate);
    } else if (q1.x() == q2.x()) {
        if (!isInRange(q1.x(), p1.x(), p2.x()) ||
            !segmentCrossesVertical(p1, p2, q1.x(), q1.y(), q2.y(), &coordinate))
            return false;
        point.set(q1.x(), coordinate);
    } else if (p1.y() == p2.y()) {
        if (!isInRange(p1.y(), q1.y(), q2.y()) ||
            !segmentCrossesHorizontal(q1, q2, p1.y(), p1.x(), p2.x(), &coordinate))
            return false;
        point.set(coordinate, p1.y());
    } else if (q1.y() == q2.y()) {
        if (!isInRange(q1.y(), p1.y(), p2.y()) ||
            !segmentCrossesHorizontal(p1, p2, q1.y(), q1.x(), q2.x(), &coordinate))
            return false;
        point.set(coordinate, q1.y());
    } else {
        // Neither segment is axis-aligned here, so the meeting point's x lying within both x spans
        // is enough to put it on both segments.
        if (!lineIntersection(p1, p2, q1, q2, &point) || !isInRange(point.x(), p1.x(), p2.x()) ||
            !isInRange(point.x(), q1.x(), q2.x()))
            return false;
    }
    if (out)
        *out = point;
    return true;
}

bool lineSegmentIntersection(const Vector2& origin, const Vector2& direction, const Vector2& s1,
                             const Vector2& s2, double* outT)
{
    Vector2 meeting;
    if (!lineIntersection(s1, s2, origin, origin + direction, &meeting))
        return false;
    // The x-span test alone places the point on a sloped segment. A vertical s1-s2 matches every
    // x, so its y span is checked as well.
    if (!isInRange(meeting.x(), s1.x(), s2.x()))
        return false;
    if (s1.x() == s2.x() && !isInRange(meeting.y(), s1.y(), s2.y()))
        return false;
    // Example: origin (0,0), direction (2,1), meeting (4,2): |d.y| 2 < |d.x| 4, so t = 4 / 2 = 2.
    Vector2 d = meeting - origin;
    double t = 0.0;
    // Divide along the larger displacement. A meeting at the origin itself is
    // t = 0; dividing there could give 0 / 0 when the direction has a zero
    // component.
    if (d.isZero())
        t = 0.0;
    else if (std::fabs(d.y()) < std::fabs(d.x()))
        t = d.x() / direction.x();
    else
        t = d.y() / direction.y();
    if (outT)
        *outT = t;
    return true;
}

bool segmentIntersectsCircle(const Vector2& a, const Vector2& b, const Vector2& centre,
                             double radius)
{
    const double radiusSquared = radius * radius;
    // An end point inside or on the circle settles the test at once.
    if (a.distanceSquaredTo(centre) <= radiusSquared || b.distanceSquaredTo(centre) <= radiusSquared)
        return true;
    // Otherwise the segment must cross the diameter perpendicular to it.
    Vector2 n = (b - a).rotated90().normalized();
    // With both ends outside, the segment's point nearest the centre must lie on the diameter
    // perpendicular to the segment, so crossing that diameter is the test.
    return intersectSegments(a, b, centre + n * radius, centre - n * radius);
}

bool isLeftOfOrOn(const Vector2& a, const Vector2& normal, const Vector2& p)
{
    // A point on the line gives a dot product of 0 and counts as left.
    return (p - a).dot(normal) >= 0.0;
}

bool sameSideOfLine(const Vector2& a, const Vector2& b, const Vector2& p, const Vector2& q)
{
    Vector2 normal = (b - a).rotated90();
    // Both points on the line count as the same side.
    return isLeftOfOrOn(a, normal, p) == isLeftOfOrOn(a, normal, q);
}

Vector2 closestPointOnSegment(const Vector2& a, const Vector2& b, const Vector2& p)
{
    // A segment of zero length is its one point (the division below would
    // give not-a-number).
    if (a == b)
        return a;
    Vector2 e = b - a;
    // The dot product with the unit direction is the distance along the segment, and dividing by
    // the length makes it a fraction. Example: a (0,0), b (4,0), p (1,3) gives 1 / 4 = 0.25, so
    // the point is (1,0).
    double s = (p - a).dot(e.normalized()) / e.length();
    if (s <= 0.0)
        return a;
    if (s >= 1.0)
        return b;
    return a + e * s;
}

double distanceToSegment(const Vector2& a, const Vector2& b, const Vector2& p)
{
    return p.distanceTo(closestPointOnSegment(a, b, p));
}

double distanceSquaredToSegment(const Vector2& a, const Vector2& b, const Vector2& p)
{
    return p.distanceSquaredTo(closestPointOnSegment(a, b, p));
}

double segmentDistanceSquared(const Vector2& a, const Vector2& b, const Vector2& c,
                              const Vector2& d)
{
    if (intersectSegments(a, b, c, d))
        return 0.0;
    // Segments that do not meet are closest at an end point of one of them, so four end-point
    // checks cover every case.
    double best = distanceSquaredToSegment(c, d, a);
    best = minOf(best, distanceSquaredToSegment(c, d, b));
    best = minOf(best, distanceSquaredToSegment(a, b, c));
    return minOf(best, distanceSquaredToSegment(a, b, d));
}

AngleDelta rotationToAim(const Vector2& pivot, const Vector2& offset, const Angle& barrelAngle,
                         const Vector2& target)
{
    const double baseDistance = offset.length();           // L
    const double targetDistance = pivot.distanceTo(target);  // D
    // A target on the pivot itself (with the base there too) gives the law of
    // sines 0 / 0: there is no direction to aim at.
    if (!(baseDistance <= targetDistance) || targetDistance == 0.0)
        return AngleDelta(0.0);
    const Angle towardTarget(target - pivot);
    const Angle towardBase(offset);
    // The triangle pivot - barrel base - target: alpha is the angle at the
    // base between the barrel and the way back to the pivot.
    const Angle backToPivot = towardBase + Angle(PI);
    const double alpha = barrelAngle.distanceTo(backToPivot).radians();
    const bool flip = barrelAngle.sweepFrom(backToPivot).radians() <= PI;
    // Law of sines: the angle at the target, then the one at the pivot.
    const double gamma = std::asin(std::sin(alpha) * baseDistance / targetDistance);
    // The three angles of the triangle sum to pi. flip mirrors the pivot angle for a barrel on the
    // other side of the base-to-pivot line.
    double atPivot = PI - alpha - gamma;
    if (flip)
        atPivot = -atPivot;
    // The rig's turn is the sweep from the base direction to the target direction, corrected by
    // the triangle's angle at the pivot.
    return AngleDelta(Angle(towardBase.sweepTo(towardTarget).radians() - atPivot));
}

}  // namespace Math
}  // namespace Project
