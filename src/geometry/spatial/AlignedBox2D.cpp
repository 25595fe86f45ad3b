/*
 * Keeps an axis-aligned box as a min and a max corner. Each query is answered straight from the
 * two corners, and each change is wrapped in beginUpdate/endUpdate. setCorners, includePoint and
 * includeBounds sort the corners component by component, while moveVertex shifts one corner as it
 * is. The box is seen as four clockwise vertices for traversal and as two editable corners.
 * intersects and getRelation handle vertices, segments, circles and other boxes directly, hand
 * vertices and circles back to the other shape where that decides, and leave every other type to
 * BaseConvexPolygon2D.
 */
#include "geometry/spatial/AlignedBox2D.h"

#include <cmath>
#include <limits>
#include <utility>

#include "foundation/math/GeometryHelpers.h"
#include "geometry/spatial/FiledBounds.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

namespace {

// fmin/fmax return the other operand when one is NaN, so a NaN coordinate does not pass into the
// corners.
Vector2 componentMin(const Vector2& a, const Vector2& b) {
    return Vector2(std::fmin(a.x(), b.x()), std::fmin(a.y(), b.y()));
}

Vector2 componentMax(const Vector2& a, const Vector2& b) {
    return Vector2(std::fmax(a.x(), b.x()), std::fmax(a.y(), b.y()));
}

// Edges count, as for BoundsOverlap.
bool boundsOverlap(const SpatialObject2D& a, const SpatialObject2D& b) {
    return FiledBounds::of(a).overlaps(FiledBounds::of(b));
}

const std::uint32_t boxVertexCount = 4;
// The vertices a user edits: min and max.
const std::uint32_t boxCornerCount = 2;

}  // namespace

// Points (3, 1) and (0, 2) give min (0, 1) and max (3, 2).
AlignedBox2D::AlignedBox2D(const Vector2& p, const Vector2& q)
    : min(componentMin(p, q)), max(componentMax(p, q)) {}

AlignedBox2D::AlignedBox2D(double width, double height, const Vector2& centre)
    : AlignedBox2D(centre - Vector2(width / 2.0, height / 2.0), centre + Vector2(width / 2.0, height / 2.0)) {}

AlignedBox2D::AlignedBox2D(const SpatialObject2D& shape)
    : AlignedBox2D(Vector2(shape.getMinX(), shape.getMinY()), Vector2(shape.getMaxX(), shape.getMaxY())) {}

AlignedBox2D::AlignedBox2D(const AlignedBox2D& other)
    : BaseConvexPolygon2D(other), BoundingObject2D(other), min(other.min), max(other.max) {}

// Only the corners are assigned, inside one update bracket. The base parts of this object stay as
// they are, unlike in the copy constructor.
AlignedBox2D& AlignedBox2D::operator=(const AlignedBox2D& other) {
    if (this == &other) return *this;
    beginUpdate();
    min = other.min;
    max = other.max;
    endUpdate();
    return *this;
}

// Takes the box out of every container that holds it before it goes away.
AlignedBox2D::~AlignedBox2D() { removeFromAllContainers(); }

const Vector2& AlignedBox2D::getMinCorner() const { return min; }

const Vector2& AlignedBox2D::getMaxCorner() const { return max; }

void AlignedBox2D::setCorners(const Vector2& p, const Vector2& q) {
    beginUpdate();
    min = componentMin(p, q);
    max = componentMax(p, q);
    endUpdate();
}

Vector2 AlignedBox2D::getCorner(bool maxX, bool maxY) const {
    return Vector2(maxX ? max.x() : min.x(), maxY ? max.y() : min.y());
}

// Half the growth goes to each side. For example, dw 2 and dh 4 move min by (-1, -2) and max by
// (1, 2). Negative values shrink the box, and setCorners re-sorts the corners if it turns over.
void AlignedBox2D::growBy(double dw, double dh) {
    Vector2 half(dw / 2.0, dh / 2.0);
    setCorners(min - half, max + half);
}

bool AlignedBox2D::getIntersection(const AlignedBox2D& other, AlignedBox2D* result) const {
    if (!boundsOverlap(*this, other)) return false;
    // The common part has the larger mins and the smaller maxes. Boxes that only touch give a box
    // of zero width or height.
    if (result) result->setCorners(componentMax(min, other.min), componentMin(max, other.max));
    return true;
}

double AlignedBox2D::getMinX() const { return min.x(); }

double AlignedBox2D::getMinY() const { return min.y(); }

double AlignedBox2D::getMaxX() const { return max.x(); }

double AlignedBox2D::getMaxY() const { return max.y(); }

double AlignedBox2D::getWidth() const { return max.x() - min.x(); }

double AlignedBox2D::getHeight() const { return max.y() - min.y(); }

Vector2 AlignedBox2D::getCenter() const { return (min + max) / 2.0; }

Vector2 AlignedBox2D::getPosition() const { return min; }

void AlignedBox2D::translate(const Vector2& offset) {
    // A zero offset returns early, so no update is reported.
    if (offset.isZero()) return;
    beginUpdate();
    min += offset;
    max += offset;
    endUpdate();
}

double AlignedBox2D::getArea() const { return getWidth() * getHeight(); }

// Moves min.x to 2a - max.x. For example, x 1..3 with a = 0 gives the offset -4 and the result
// -3..-1.
void AlignedBox2D::mirrorX(double a) { translate(Vector2(-(getWidth() + 2.0 * (min.x() - a)), 0.0)); }

void AlignedBox2D::mirrorY(double a) { translate(Vector2(0.0, -(getHeight() + 2.0 * (min.y() - a)))); }

bool AlignedBox2D::containsPoint(const Vector2& p) const {
    return min.x() <= p.x() && p.x() <= max.x() && min.y() <= p.y() && p.y() <= max.y();
}

bool AlignedBox2D::contains(const SpatialObject2D& other) const {
    // Compares bounds only, so a shape counts as contained whenever its bounding box fits.
    return max.x() >= other.getMaxX() && min.x() <= other.getMinX() && max.y() >= other.getMaxY() &&
           min.y() <= other.getMinY();
}

bool AlignedBox2D::intersects(const SpatialObject2D& other) const {
    switch (other.getType()) {
        case TypeVertex:
        case TypeCircle:
            return other.intersects(*this);
        case TypeLineSegment:
            // A shape that reports the segment type but is no LineSegment2D falls through to the
            // polygon test.
            if (!dynamic_cast<const LineSegment2D*>(&other)) break;
            return getRelation(other) != RelationApart;
        case TypeAlignedBox:
            return boundsOverlap(*this, other);
        default:
            break;
    }
    return BaseConvexPolygon2D::intersects(other);
}

SpatialObjectRelation AlignedBox2D::getRelation(const SpatialObject2D& other) const {
    switch (other.getType()) {
        case TypeVertex:
            return containsPoint(other.getCenter()) ? RelationContains : RelationApart;
        case TypeLineSegment: {
            const LineSegment2D* segment = dynamic_cast<const LineSegment2D*>(&other);
            if (!segment) break;
            const Vector2& a = segment->getStart();
            const Vector2& b = segment->getEnd();
            // Counts the segment's end points inside the box: two means it is contained, one means
            // it crosses an edge. With none inside, it can still cut through, which the four edge
            // crossings below decide.
            int inside = (containsPoint(a) ? 1 : 0) + (containsPoint(b) ? 1 : 0);
            if (inside == 2) return RelationContains;
            if (inside == 1) return RelationIntersects;
            bool crosses = Math::segmentCrossesHorizontal(a, b, min.y(), min.x(), max.x()) ||
                           Math::segmentCrossesHorizontal(a, b, max.y(), min.x(), max.x()) ||
                           Math::segmentCrossesVertical(a, b, min.x(), min.y(), max.y()) ||
                           Math::segmentCrossesVertical(a, b, max.x(), min.y(), max.y());
            return crosses ? RelationIntersects : RelationApart;
        }
        case TypeCircle:
            // The circle's bounds inside the box mean the whole circle is inside.
            if (contains(other)) return RelationContains;
            return other.intersects(*this) ? RelationIntersects : RelationApart;
        case TypeAlignedBox:
            if (contains(other)) return RelationContains;
            return boundsOverlap(*this, other) ? RelationIntersects : RelationApart;
        default:
            break;
    }
    return BaseConvexPolygon2D::getRelation(other);
}

std::unique_ptr<SpatialObject2D> AlignedBox2D::clone() const {
    return std::unique_ptr<SpatialObject2D>(new AlignedBox2D(*this));
}

std::unique_ptr<SpatialObject2D> AlignedBox2D::sweep(const Vector2& motion) const {
    // For a diagonal motion the covered area is a hexagon, not a box.
    if (motion.x() != 0.0 && motion.y() != 0.0) return BaseConvexPolygon2D::sweep(motion);
    // Along one axis (or not at all) the covered area is a box again.
    Vector2 low = min;
    Vector2 high = max;
    // The motion has at most one nonzero component. For example, motion (0, 4) stretches max.y by
    // 4, while (-3, 0) lowers min.x by 3.
    if (motion.x() > 0.0 || motion.y() > 0.0) {
        high += motion;
    } else {
        low += motion;
    }
    return std::unique_ptr<SpatialObject2D>(new AlignedBox2D(low, high));
}

SpatialType AlignedBox2D::getType() const { return TypeAlignedBox; }

Math::RayHit2D AlignedBox2D::castRayOutside(const Math::Ray2D& ray) const {
    // Hits lie at positive parameters: the slabs are entered from just above 0.
    double tNear = std::numeric_limits<double>::min();
    double tFar = std::numeric_limits<double>::max();
    int nearAxis = 0;
    int farAxis = 0;
    for (int axis = 0; axis < 2; ++axis) {
        double d = ray.getDirection().component(axis);
        double o = ray.getOrigin().component(axis);
        double low = min.component(axis);
        double high = max.component(axis);
        if (d == 0.0) {
            // Parallel to this slab: the origin must lie within it.
            if (o < low || o > high) return Math::RayHit2D();
            continue;
        }
        // The two parameters where the ray meets this axis's slab. The near side is the larger
        // entry over both axes and the far side the smaller exit; if exit comes before entry, the
        // ray misses.
        double t1 = (low - o) / d;
        double t2 = (high - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = axis;
        }
        if (t2 < tFar) {
            tFar = t2;
            farAxis = axis;
        }
        if (tFar < tNear) return Math::RayHit2D();
        if (ray.hasMax() && ray.getMax() < tNear) return Math::RayHit2D();
        if (ray.hasMin() && ray.getMin() > tFar) return Math::RayHit2D();
    }
    double t = 0.0;
    int axis = 0;
    // The entry point is taken when it lies in the ray's range; otherwise the exit point, which
    // covers an origin inside the box.
    if (ray.isParameterInRange(tNear)) {
        t = tNear;
        axis = nearAxis;
    } else if (ray.isParameterInRange(tFar)) {
        t = tFar;
        axis = farAxis;
    } else {
        return Math::RayHit2D();
    }
    // The hit normal is the axis of the slab that gave the hit, turned by the ray's
    // facingDirection.
    Vector2 normal = axis == 0 ? Vector2(1.0, 0.0) : Vector2(0.0, 1.0);
    return Math::RayHit2D(t, ray.pointAt(t), ray.facingDirection(normal));
}

// Going from min up to (minX, maxY) and across to max is clockwise with y up.
bool AlignedBox2D::isClockwise() const { return true; }

std::uint32_t AlignedBox2D::traversalVertexCount() const { return boxVertexCount; }

Vector2 AlignedBox2D::traversalVertex(std::uint32_t i) const {
    switch (i) {
        case 1:
            return getCorner(false, true);
        case 2:
            return max;
        case 3:
            return getCorner(true, false);
        default:
            return min;
    }
}

std::uint32_t AlignedBox2D::editableVertexCount() const { return boxCornerCount; }

Vector2 AlignedBox2D::editableVertex(std::uint32_t i) const {
    if (i == 0) return min;
    if (i == 1) return max;
    return Vector2();
}

std::uint32_t AlignedBox2D::editableEdgeCount() const { return boxCornerCount; }

void AlignedBox2D::moveVertex(std::uint32_t i, const Vector2& offset) {
    if (offset.isZero() || i >= boxCornerCount) return;
    beginUpdate();
    (i == 0 ? min : max) += offset;
    endUpdate();
}

void AlignedBox2D::setVertex(std::uint32_t i, const Vector2& point) {
    if (i >= boxCornerCount) return;
    // Keeps the opposite corner and re-sorts. On a box (0, 0)-(2, 2), setting vertex 0 to (3, 1)
    // gives (2, 1)-(3, 2).
    const Vector2 other = i == 0 ? max : min;
    setCorners(point, other);
}

void AlignedBox2D::setToPoint(const Vector2& p) { setCorners(p, p); }

void AlignedBox2D::setToBoundsOf(const SpatialObject2D& shape) {
    setCorners(Vector2(shape.getMinX(), shape.getMinY()), Vector2(shape.getMaxX(), shape.getMaxY()));
}

void AlignedBox2D::includePoint(const Vector2& p) {
    if (containsPoint(p)) return;
    beginUpdate();
    min = componentMin(min, p);
    max = componentMax(max, p);
    endUpdate();
}

void AlignedBox2D::includeBounds(const SpatialObject2D& shape) {
    Vector2 newMin = componentMin(min, Vector2(shape.getMinX(), shape.getMinY()));
    Vector2 newMax = componentMax(max, Vector2(shape.getMaxX(), shape.getMaxY()));
    // Returns early when nothing grows, so no update is reported.
    if (newMin == min && newMax == max) return;
    beginUpdate();
    min = newMin;
    max = newMax;
    endUpdate();
}

void AlignedBox2D::grow(double amount) { growBy(amount, amount); }

// Box (0, 0)-(2, 1) with offset (3, -1) gives (0, -1)-(5, 1).
AlignedBox2D sweptBounds(const AlignedBox2D& box, const Vector2& offset) {
    AlignedBox2D result(box);
    std::unique_ptr<SpatialObject2D> moved = box.clone();
    moved->translate(offset);
    result.includeBounds(*moved);
    return result;
}

}  // namespace Spatial
}  // namespace Project
