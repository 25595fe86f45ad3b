/*
 * Implements a segment between two stored points: its bounds, moves, mirrors and turns, its tests
 * against other shapes, and a ray cast against its single edge. Every change to start or end
 * passes through an update bracket, either directly or through setStart and setEnd, so containers
 * re-file the segment. The setters skip the bracket when nothing changes. Pair tests it does not
 * answer itself go to the other shape or to the base class.
 */
#include "geometry/spatial/LineSegment2D.h"

#include <cassert>
#include <cmath>

#include "foundation/math/GeometryHelpers.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/EdgeRayCast.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

LineSegment2D::LineSegment2D(const Vector2& start, const Vector2& end) : start(start), end(end) {}

LineSegment2D::LineSegment2D(const LineSegment2D& other)
    : SpatialObject2D(other),
      VertexEditable(other),
      VertexSequence(other),
      PerimeterParameterizable(other),
      Rotatable(other),
      start(other.start),
      end(other.end) {}

LineSegment2D& LineSegment2D::operator=(const LineSegment2D& other) {
    if (this == &other) return *this;
    beginUpdate();
    start = other.start;
    end = other.end;
    endUpdate();
    return *this;
}

LineSegment2D::~LineSegment2D() { removeFromAllContainers(); }

const Vector2& LineSegment2D::getStart() const { return start; }

const Vector2& LineSegment2D::getEnd() const { return end; }

void LineSegment2D::setStart(const Vector2& point) {
    // An unchanged point returns early, so containers are not told of an update that moved
    // nothing.
    if (point == start) return;
    beginUpdate();
    start = point;
    endUpdate();
}

void LineSegment2D::setEnd(const Vector2& point) {
    if (point == end) return;
    beginUpdate();
    end = point;
    endUpdate();
}

Vector2 LineSegment2D::getVector() const { return end - start; }

double LineSegment2D::getLength() const { return getVector().length(); }

double LineSegment2D::getMinX() const { return std::fmin(start.x(), end.x()); }

double LineSegment2D::getMinY() const { return std::fmin(start.y(), end.y()); }

double LineSegment2D::getMaxX() const { return std::fmax(start.x(), end.x()); }

double LineSegment2D::getMaxY() const { return std::fmax(start.y(), end.y()); }

Vector2 LineSegment2D::getCenter() const { return (start + end) * 0.5; }

Vector2 LineSegment2D::getPosition() const { return start; }

void LineSegment2D::translate(const Vector2& offset) {
    // A zero offset returns before the bracket, for the same reason as in the setters.
    if (offset.isZero()) return;
    beginUpdate();
    start += offset;
    end += offset;
    endUpdate();
}

// Moves only the start, so the segment's vector changes; translate keeps the vector.
void LineSegment2D::setPosition(const Vector2& point) { setStart(point); }

void LineSegment2D::mirrorX(double a) {
    // The outer bracket holds both end updates, so the two ends change within one update.
    beginUpdate();
    setStart(start.mirroredHorizontally(a));
    setEnd(end.mirroredHorizontally(a));
    endUpdate();
}

void LineSegment2D::mirrorY(double a) {
    beginUpdate();
    setStart(start.mirroredVertically(a));
    setEnd(end.mirroredVertically(a));
    endUpdate();
}

bool LineSegment2D::intersects(const SpatialObject2D& other) const {
    switch (other.getType()) {
        case TypeVertex:
            return false;
        case TypeLineSegment: {
            const LineSegment2D* segment = dynamic_cast<const LineSegment2D*>(&other);
            // An object whose type code says segment but which is not a LineSegment2D leaves the
            // switch and falls back to the base test.
            if (!segment) break;
            return Math::intersectSegments(start, end, segment->start, segment->end);
        }
        case TypeCircle: {
            const Circle* circle = dynamic_cast<const Circle*>(&other);
            if (!circle) break;
            return Math::segmentIntersectsCircle(start, end, circle->getCenter(), circle->getRadius());
        }
        case TypeAlignedBox:
        case TypeOrientedBox:
        case TypeTriangle:
        case TypePolygon:
            // These types answer the pair themselves, so the question is turned around instead of
            // computed here.
            return other.intersects(*this);
        default:
            break;
    }
    return SpatialObject2D::intersects(other);
}

// A segment encloses no area, so it contains no shape and no point.
bool LineSegment2D::contains(const SpatialObject2D&) const { return false; }

bool LineSegment2D::containsPoint(const Vector2&) const { return false; }

Vector2 LineSegment2D::closestBoundaryPoint(const Vector2& point) const {
    return Math::closestPointOnSegment(start, end, point);
}

double LineSegment2D::squaredDistanceFrom(const SpatialObject2D& other) const {
    if (other.getType() == TypeLineSegment) {
        if (const LineSegment2D* segment = dynamic_cast<const LineSegment2D*>(&other)) {
            return Math::segmentDistanceSquared(start, end, segment->start, segment->end);
        }
    }
    // The base hands it to the other shape and ends a question that comes
    // back for this pair.
    return SpatialObject2D::squaredDistanceFrom(other);
}

Math::RayHit2D LineSegment2D::castRayOutside(const Math::Ray2D& ray) const {
    // The segment is its own single edge; a zero-length segment is always a miss.
    return castRayAtEdge(ray, start, end);
}

std::unique_ptr<SpatialObject2D> LineSegment2D::clone() const {
    return std::unique_ptr<SpatialObject2D>(new LineSegment2D(*this));
}

std::unique_ptr<SpatialObject2D> LineSegment2D::sweep(const Vector2& motion) const {
    // Start, end, end+motion and start+motion trace the parallelogram covered while moving.
    // Example: (0,0)-(2,0) moved by (0,1) gives (0,0),(2,0),(2,1),(0,1).
    std::unique_ptr<ConvexPolygon2D> result(new ConvexPolygon2D());
    result->appendVertex(start);
    result->appendVertex(end);
    result->appendVertex(end + motion);
    result->appendVertex(start + motion);
    return result;
}

SpatialType LineSegment2D::getType() const { return TypeLineSegment; }

std::uint32_t LineSegment2D::getVertexCount() const { return 2; }

Vector2 LineSegment2D::getVertex(std::uint32_t i) const {
    assert(i < 2);
    return i == 0 ? start : end;
}

std::uint32_t LineSegment2D::getEdgeCount() const { return 1; }

LineSegment2D LineSegment2D::getEdge(std::uint32_t i) const { return VertexSequence::getEdge(i); }

void LineSegment2D::moveVertex(std::uint32_t i, const Vector2& offset) {
    assert(i < 2);
    if (offset.isZero()) return;
    beginUpdate();
    (i == 0 ? start : end) += offset;
    endUpdate();
}

void LineSegment2D::setVertex(std::uint32_t i, const Vector2& point) {
    assert(i < 2);
    // Goes through the setters, which bracket the change and skip unchanged points themselves.
    if (i == 0) {
        setStart(point);
    } else {
        setEnd(point);
    }
}

// Linear interpolation: t 0 is the start and t 1 is the end. Example: start (0,0), end (4,2), t
// 0.25 gives (1,0.5). Values outside 0..1 extend past the ends.
Vector2 LineSegment2D::pointAtPerimeter(double t) const { return start * (1.0 - t) + end * t; }

Vector2 LineSegment2D::getPivot() const { return start; }

void LineSegment2D::rotate(const Math::AngleDelta& a) {
    // The start stays put and only the vector from it turns, so the start is the pivot.
    beginUpdate();
    setEnd(start + getVector().rotated(a));
    endUpdate();
}

// No outer bracket is needed here, because only the end changes and setEnd brackets it.
void LineSegment2D::rotate90Clockwise() { setEnd(start + getVector().rotatedMinus90()); }

void LineSegment2D::rotate90() { setEnd(start + getVector().rotated90()); }

void LineSegment2D::rotate180() { setEnd(start + getVector().negated()); }

}  // namespace Spatial
}  // namespace Project
