/*
 * Gives the default edge and perimeter behaviour of a vertex sequence, all computed through
 * getVertexCount and getVertex. Free functions scan the vertices or edges for bounds and for the
 * nearest point.
 */
#include "geometry/spatial/VertexSequence.h"

#include <cmath>
#include <limits>

#include "foundation/math/GeometryHelpers.h"
#include "geometry/spatial/LineSegment2D.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

std::uint32_t VertexSequence::getEdgeCount() const {
    std::uint32_t count = getVertexCount();
    return count == 0 ? 0 : count - 1;
}

LineSegment2D VertexSequence::getEdge(std::uint32_t i) const {
    return LineSegment2D(getVertex(i), getVertex((i + 1) % getVertexCount()));
}

Vector2 VertexSequence::pointAtPerimeter(double t) const {
    std::uint32_t edges = getEdgeCount();
    // Without edges the position is the lone vertex for any t, or a default vector for an empty
    // sequence.
    if (edges == 0) return getVertexCount() == 0 ? Vector2() : getVertex(0);
    double scaled = t * edges;
    // Truncated towards zero, then kept on an existing edge.
    double whole = std::trunc(scaled);
    std::uint32_t k = 0;
    // Clamping k keeps t outside 0 to 1 on the first or last edge, where f leaves 0 to 1 and
    // extrapolates. With 3 edges, t 0.5 gives scaled 1.5, k 1 and f 0.5, the middle of edge 1. t 1
    // gives k 2 and f 1, the end of the last edge. t -0.5 gives k 0 and f -1.5.
    if (whole >= edges - 1) {
        k = edges - 1;
    } else if (whole > 0) {
        k = static_cast<std::uint32_t>(whole);
    }
    double f = scaled - k;
    LineSegment2D edge = getEdge(k);
    return edge.getStart() * (1.0 - f) + edge.getEnd() * f;
}

double vertexMin(const VertexSequence& vertices, int axis) {
    double result = vertices.getVertex(0).component(axis);
    for (std::uint32_t i = 1; i < vertices.getVertexCount(); ++i) {
        result = std::fmin(result, vertices.getVertex(i).component(axis));
    }
    return result;
}

double vertexMax(const VertexSequence& vertices, int axis) {
    double result = vertices.getVertex(0).component(axis);
    for (std::uint32_t i = 1; i < vertices.getVertexCount(); ++i) {
        result = std::fmax(result, vertices.getVertex(i).component(axis));
    }
    return result;
}

Vector2 closestPointOnEdges(const VertexSequence& vertices, const Vector2& point) {
    std::uint32_t count = vertices.getVertexCount();
    Vector2 best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::uint32_t i = 0; i < vertices.getEdgeCount(); ++i) {
        Vector2 candidate =
            Math::closestPointOnSegment(vertices.getVertex(i), vertices.getVertex((i + 1) % count), point);
        double distance = candidate.distanceSquaredTo(point);
        // The strict comparison keeps the earliest edge on ties; the modulo wraps the last edge of
        // a closed sequence back to vertex 0.
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Spatial
}  // namespace Project
