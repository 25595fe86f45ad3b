/*
 * Answers a convex polygon's geometric questions (bounds, centre, point containment, relations,
 * distances, sweeps and winding) from its vertex list alone, treating it as closed so that the
 * last edge runs back to vertex 0. Questions about another shape first check the other shape's
 * type tag and cast it, with separate branches for segments, convex polygons and circles; any
 * other kind goes to the SpatialObject2D base. Moves and mirrors change only the editable
 * vertices, and each is bracketed by beginUpdate and endUpdate. The sweep builds a new
 * ConvexPolygon2D hull and leaves this polygon unchanged.
 */
#include "geometry/spatial/BaseConvexPolygon2D.h"

#include <cmath>
#include <limits>

#include "foundation/math/GeometryHelpers.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/EdgeRayCast.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

namespace {

// Vertex i + offset of a closed list of count vertices.
std::uint32_t wrapIndex(std::uint32_t i, std::uint32_t offset, std::uint32_t count) {
    // Offsets wrap around the closed list: with count 4, i 3 and offset 1 give vertex 0.
    return (i + offset) % count;
}

// The type tag is checked before the cast, so the cast is only tried on shapes that claim to be
// polygons; null tells the caller to try the next branch.
const BaseConvexPolygon2D* asPolygon(const SpatialObject2D& shape) {
    if (!isConvexPolygonType(shape.getType())) return nullptr;
    return dynamic_cast<const BaseConvexPolygon2D*>(&shape);
}

const Circle* asCircle(const SpatialObject2D& shape) {
    if (shape.getType() != TypeCircle) return nullptr;
    return dynamic_cast<const Circle*>(&shape);
}

const LineSegment2D* asSegment(const SpatialObject2D& shape) {
    if (shape.getType() != TypeLineSegment) return nullptr;
    return dynamic_cast<const LineSegment2D*>(&shape);
}

}  // namespace

// Edge i runs from vertex i to this vertex, so edge count - 1 closes the polygon at vertex 0.
Vector2 BaseConvexPolygon2D::edgeEnd(std::uint32_t i) const {
    return getVertex(wrapIndex(i, 1, getVertexCount()));
}

double BaseConvexPolygon2D::getMinX() const { return vertexMin(*this, 0); }

double BaseConvexPolygon2D::getMinY() const { return vertexMin(*this, 1); }

double BaseConvexPolygon2D::getMaxX() const { return vertexMax(*this, 0); }

double BaseConvexPolygon2D::getMaxY() const { return vertexMax(*this, 1); }

double BaseConvexPolygon2D::getWidth() const { return getMaxX() - getMinX(); }

double BaseConvexPolygon2D::getHeight() const { return getMaxY() - getMinY(); }

// The mean of the vertices, not the area centroid: a square with one corner listed twice shifts
// towards that corner.
Vector2 BaseConvexPolygon2D::getCenter() const {
    std::uint32_t count = getVertexCount();
    Vector2 sum;
    for (std::uint32_t i = 0; i < count; ++i) sum += getVertex(i);
    // With no vertices the sum is returned undivided, so there is no division by zero.
    return count == 0 ? sum : sum / count;
}

Vector2 BaseConvexPolygon2D::getPosition() const { return getVertex(0); }

// Moves, mirrors and turns go through the edited vertices, which are the ones
// moveVertex and setVertex take.
void BaseConvexPolygon2D::translate(const Vector2& offset) {
    beginUpdate();
    // Each editable vertex gets the same offset, so the shape moves without changing.
    for (std::uint32_t i = 0; i < editableVertexCount(); ++i) moveVertex(i, offset);
    endUpdate();
}

void BaseConvexPolygon2D::mirrorX(double a) {
    beginUpdate();
    for (std::uint32_t i = 0; i < editableVertexCount(); ++i) {
        setVertex(i, editableVertex(i).mirroredHorizontally(a));
    }
    endUpdate();
}

void BaseConvexPolygon2D::mirrorY(double a) {
    beginUpdate();
    for (std::uint32_t i = 0; i < editableVertexCount(); ++i) {
        setVertex(i, editableVertex(i).mirroredVertically(a));
    }
    endUpdate();
}

bool BaseConvexPolygon2D::anyEdgeCrosses(const Vector2& a, const Vector2& b) const {
    for (std::uint32_t i = 0; i < getVertexCount(); ++i) {
        if (Math::intersectSegments(getVertex(i), edgeEnd(i), a, b, nullptr)) return true;
    }
    return false;
}

bool BaseConvexPolygon2D::intersects(const SpatialObject2D& other) const {
    // For a convex polygon a segment that meets it either starts inside or crosses an edge, so the
    // end point needs no test of its own.
    if (const LineSegment2D* segment = asSegment(other)) {
        return containsPoint(segment->getStart()) ||
               anyEdgeCrosses(segment->getStart(), segment->getEnd());
    }
    if (const BaseConvexPolygon2D* polygon = asPolygon(other)) {
        // One polygon inside the other is caught by testing a single vertex of each; all other
        // overlaps make some pair of edges cross.
        if (containsPoint(polygon->getVertex(0)) || polygon->containsPoint(getVertex(0))) return true;
        for (std::uint32_t j = 0; j < polygon->getVertexCount(); ++j) {
            if (anyEdgeCrosses(polygon->getVertex(j), polygon->edgeEnd(j))) return true;
        }
        return false;
    }
    // A circle has no edges, so its edge test is left to getRelation.
    if (asCircle(other)) return getRelation(other) != RelationApart;
    return SpatialObject2D::intersects(other);
}

bool BaseConvexPolygon2D::contains(const SpatialObject2D& other) const {
    if (asCircle(other)) return getRelation(other) == RelationContains;
    return SpatialObject2D::contains(other);
}

bool BaseConvexPolygon2D::containsPoint(const Vector2& point) const {
    // Each edge against every vertex not on it: the point must lie on the
    // same side of the edge's line as the rest of the polygon.
    std::uint32_t count = getVertexCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        Vector2 a = getVertex(i);
        Vector2 b = edgeEnd(i);
        // Offsets 0 and 1 are the edge's own ends, so j starts at 2; a triangle tests one vertex
        // for each edge, and a square tests two.
        for (std::uint32_t j = 2; j < count; ++j) {
            if (!Math::sameSideOfLine(a, b, getVertex(wrapIndex(i, j, count)), point)) return false;
        }
    }
    return true;
}

SpatialObjectRelation BaseConvexPolygon2D::getRelation(const SpatialObject2D& other) const {
    if (const BaseConvexPolygon2D* polygon = asPolygon(other)) {
        std::uint32_t otherCount = polygon->getVertexCount();
        std::uint32_t inside = 0;
        for (std::uint32_t j = 0; j < otherCount; ++j) {
            if (containsPoint(polygon->getVertex(j))) ++inside;
        }
        // Convexity makes all vertices inside enough to put the whole other polygon inside.
        if (inside == otherCount) return RelationContains;
        for (std::uint32_t j = 0; j < otherCount; ++j) {
            if (anyEdgeCrosses(polygon->getVertex(j), polygon->edgeEnd(j))) return RelationIntersects;
        }
        // With no vertex of the other polygon inside this one and no edges crossing, the only
        // overlap left is this polygon lying wholly inside the other, which one of its vertices
        // decides.
        return polygon->containsPoint(getVertex(0)) ? RelationIntersects : RelationApart;
    }
    if (const LineSegment2D* segment = asSegment(other)) {
        int inside = (containsPoint(segment->getStart()) ? 1 : 0) +
                     (containsPoint(segment->getEnd()) ? 1 : 0);
        // Both ends inside a convex polygon keep the whole segment inside.
        if (inside == 2) return RelationContains;
        if (inside == 1) return RelationIntersects;
        return anyEdgeCrosses(segment->getStart(), segment->getEnd()) ? RelationIntersects
                                                                      : RelationApart;
    }
    if (const Circle* circle = asCircle(other)) {
        for (std::uint32_t i = 0; i < getVertexCount(); ++i) {
            if (Math::segmentIntersectsCircle(getVertex(i), edgeEnd(i), circle->getCenter(),
                                              circle->getRadius())) {
                return RelationIntersects;
            }
        }
        // No edge meets the circle, so it lies wholly inside or wholly outside, and its centre
        // decides which.
        return containsPoint(circle->getCenter()) ? RelationContains : RelationApart;
    }
    return SpatialObject2D::getRelation(other);
}

Vector2 BaseConvexPolygon2D::closestBoundaryPoint(const Vector2& point) const {
    return closestPointOnEdges(*this, point);
}

double BaseConvexPolygon2D::squaredDistanceFrom(const SpatialObject2D& other) const {
    if (const LineSegment2D* segment = asSegment(other)) {
        double best = std::numeric_limits<double>::infinity();
        // The least squared distance from the segment to any edge; with N edges this costs N
        // segment tests.
        for (std::uint32_t i = 0; i < getVertexCount(); ++i) {
            best = std::fmin(best, Math::segmentDistanceSquared(segment->getStart(), segment->getEnd(),
                                                       getVertex(i), edgeEnd(i)));
        }
        return best;
    }
    if (const BaseConvexPolygon2D* polygon = asPolygon(other)) {
        double best = std::numeric_limits<double>::infinity();
        // Every edge pair is tested, N times M in all, and the least squared distance is kept.
        for (std::uint32_t j = 0; j < polygon->getVertexCount(); ++j) {
            for (std::uint32_t i = 0; i < getVertexCount(); ++i) {
                best = std::fmin(best, Math::segmentDistanceSquared(polygon->getVertex(j), polygon->edgeEnd(j),
                                                           getVertex(i), edgeEnd(i)));
            }
        }
        return best;
    }
    // The base hands it to the other shape and ends a question that comes
    // back for this pair.
    return SpatialObject2D::squaredDistanceFrom(other);
}

std::unique_ptr<SpatialObject2D> BaseConvexPolygon2D::sweep(const Vector2& motion) const {
    std::unique_ptr<ConvexPolygon2D> result(new ConvexPolygon2D());
    std::uint32_t count = getVertexCount();
    if (motion.isZero()) {
        // Standing still covers the polygon itself (the hull construction
        // below would collapse to a single point counted twice, which
        // contains every point).
        for (std::uint32_t i = 0; i < count; ++i) result->appendVertex(getVertex(i));
        return result;
    }

    // The vertices farthest to either side of the motion are where the hull
    // leaves the polygon for its moved copy.
    Vector2 side = motion.rotated90();
    // The vertices with the largest and smallest projection across the motion are where the swept
    // hull's sides leave the polygon; ties keep the lower index, since only a strict comparison
    // replaces them.
    std::uint32_t largest = 0;
    std::uint32_t smallest = 0;
    for (std::uint32_t i = 1; i < count; ++i) {
        double d = getVertex(i).dot(side);
        if (d > getVertex(largest).dot(side)) largest = i;
        if (d < getVertex(smallest).dot(side)) smallest = i;
    }
    bool clockwise = isClockwise();
    // The winding picks the start so that the hull keeps the polygon's winding: for a square with
    // start 1 and end 3 it takes vertices 1, 2 and 3, then 3, 0 and 1 moved, six vertices in all.
    std::uint32_t start = clockwise ? smallest : largest;
    std::uint32_t end = clockwise ? largest : smallest;

    for (std::uint32_t i = start;; i = wrapIndex(i, 1, count)) {
        result->appendVertex(getVertex(i));
        if (i == end) break;
    }
    for (std::uint32_t i = end;; i = wrapIndex(i, 1, count)) {
        result->appendVertex(getVertex(i) + motion);
        if (i == start) break;
    }
    return result;
}

Math::RayHit2D BaseConvexPolygon2D::castRayOutside(const Math::Ray2D& ray) const {
    return castRayAtEdges(ray, *this);
}

bool BaseConvexPolygon2D::isClockwise() const {
    // The first corner that turns decides. The sign of the cross product of
    // the two edges is exact: positive turns left (counter-clockwise),
    // negative right. Zero means the edges are parallel: a straight corner,
    // a reversal (the closing edge of collinear points turns back by exactly
    // half a circle) or an edge of zero length; none of them says anything
    // about the winding.
    std::uint32_t count = getVertexCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        Vector2 v0 = getVertex(i);
        Vector2 v1 = getVertex(wrapIndex(i, 1, count));
        Vector2 v2 = getVertex(wrapIndex(i, 2, count));
        Vector2 e1 = v1 - v0;
        Vector2 e2 = v2 - v1;
        double cross = e1.x() * e2.y() - e1.y() * e2.x();
        if (cross != 0.0) return cross < 0.0;
    }
    // When every corner is parallel (collinear points, or no vertices) the polygon counts as
    // counter-clockwise.
    return false;
}

// A closed polygon has one edge per vertex.
std::uint32_t BaseConvexPolygon2D::traversalEdgeCount() const { return traversalVertexCount(); }

// The editable vertices are the traversal vertices, so translate and the mirrors change exactly
// what traversal reads.
std::uint32_t BaseConvexPolygon2D::editableVertexCount() const { return traversalVertexCount(); }

Vector2 BaseConvexPolygon2D::editableVertex(std::uint32_t i) const { return traversalVertex(i); }

std::uint32_t BaseConvexPolygon2D::editableEdgeCount() const { return traversalEdgeCount(); }


Vector2 BaseConvexPolygon2D::pointAtPerimeter(double t) const {
    // The point at perimeter fraction t is taken from VertexSequence as it stands.
    return VertexSequence::pointAtPerimeter(t);
}

}  // namespace Spatial
}  // namespace Project
