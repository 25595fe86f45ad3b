#pragma once

// 2-D line geometry: intersections of lines and segments, distances to
// segments, sides of a line, and the aiming triangle of a barrel mounted off
// a pivot. The shapes build their intersection, distance and ray-cast
// operations on these. Comparisons are exact; segments are closed (touching
// counts), and parallel segments, overlapping collinear ones included, never
// count as meeting. Optional outputs are written only when the answer is true.

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

// Whether the infinite lines through p1, p2 and through q1, q2 meet (parallel
// and identical lines do not); the meeting point.
bool lineIntersection(const Vector2& p1, const Vector2& p2, const Vector2& q1, const Vector2& q2,
                      Vector2* out = nullptr);

// Whether the segments p1-p2 and q1-q2 meet; the meeting point. Vertical and
// horizontal segments are handled apart, in that order, before the general
// case.
bool intersectSegments(const Vector2& p1, const Vector2& p2, const Vector2& q1, const Vector2& q2,
                       Vector2* out = nullptr);

// Whether segment a-b meets the horizontal segment at height y0 between x1 and
// x2 (either order); the meeting x. A horizontal a-b never does.
bool segmentCrossesHorizontal(const Vector2& a, const Vector2& b, double y0, double x1, double x2,
                              double* outX = nullptr);
// The same for the vertical segment at x0 between y1 and y2; the meeting y.
bool segmentCrossesVertical(const Vector2& a, const Vector2& b, double x0, double y1, double y2,
                            double* outY = nullptr);

// Whether the infinite line origin + direction * t meets segment s1-s2; the
// parameter t of the meeting point, of either sign (t < 0 lies behind the
// origin). A line starting on the segment meets it at t = 0.
bool lineSegmentIntersection(const Vector2& origin, const Vector2& direction, const Vector2& s1,
                             const Vector2& s2, double* outT = nullptr);

// Whether segment a-b comes within radius of centre.
bool segmentIntersectsCircle(const Vector2& a, const Vector2& b, const Vector2& centre,
                             double radius);

// (p - a) . normal >= 0.
bool isLeftOfOrOn(const Vector2& a, const Vector2& normal, const Vector2& p);
// Whether p and q lie on the same side of the line through a and b; points
// on the line count as its left side.
bool sameSideOfLine(const Vector2& a, const Vector2& b, const Vector2& p, const Vector2& q);

// The point of segment a-b closest to p (a itself when a == b).
Vector2 closestPointOnSegment(const Vector2& a, const Vector2& b, const Vector2& p);
double distanceToSegment(const Vector2& a, const Vector2& b, const Vector2& p);
double distanceSquaredToSegment(const Vector2& a, const Vector2& b, const Vector2& p);
// 0 when segments a-b and c-d meet, else the smallest squared distance from an
// end point of one to the other segment.
double segmentDistanceSquared(const Vector2& a, const Vector2& b, const Vector2& c,
                              const Vector2& d);

// A barrel fixed to a rig that turns about pivot has its base at
// pivot + offset and points along barrelAngle. The result is the turn of the
// rig, in [0, 2pi), that puts the target on the barrel's line; 0 when the
// target is nearer to the pivot than the barrel base, or is the pivot itself.
AngleDelta rotationToAim(const Vector2& pivot, const Vector2& offset, const Angle& barrelAngle,
                         const Vector2& target);

}  // namespace Math
}  // namespace Project
