#pragma once

#include <cstdint>

#include "foundation/math/Vector2.h"

namespace Project {
namespace Spatial {

class LineSegment2D;

// Read access to a shape's vertices in the order they are traversed. By
// default the vertices form an open chain: edge i runs from vertex i to
// vertex i + 1. Closed shapes report one more edge, the last one wrapping
// back to vertex 0.
//
// A mix-in without data; shapes are never deleted through it.
class VertexSequence {
public:
    virtual std::uint32_t getVertexCount() const = 0;
    // i must be below getVertexCount.
    virtual Math::Vector2 getVertex(std::uint32_t i) const = 0;
    // count - 1; 0 for an empty sequence.
    virtual std::uint32_t getEdgeCount() const;
    // From vertex i to vertex (i + 1) modulo the count.
    virtual LineSegment2D getEdge(std::uint32_t i) const;
    // t from 0 to 1 runs along the edges, each edge getting an equal share of
    // the range whatever its length; values outside extrapolate along the
    // first or last edge.
    virtual Math::Vector2 pointAtPerimeter(double t) const;

protected:
    ~VertexSequence() = default;
};

// Measures over the vertices and edges of any sequence, shared by the
// polygons and the strips.

// The smallest, resp. largest, coordinate along the axis (0 x, any other y)
// over the vertices; the sequence must not be empty.
double vertexMin(const VertexSequence& vertices, int axis);
double vertexMax(const VertexSequence& vertices, int axis);
// The point of the edges nearest to point, the earliest edge winning a tie;
// (0, 0) without edges.
Math::Vector2 closestPointOnEdges(const VertexSequence& vertices, const Math::Vector2& point);

}  // namespace Spatial
}  // namespace Project
