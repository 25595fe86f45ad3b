/*
 * Supplies the open-chain edge defaults, and a setVertex expressed through moveVertex, for
 * editable vertex lists.
 */
#include "geometry/spatial/VertexEditable.h"

#include "geometry/spatial/LineSegment2D.h"

namespace Project {
namespace Spatial {

std::uint32_t VertexEditable::getEdgeCount() const {
    std::uint32_t count = getVertexCount();
    return count == 0 ? 0 : count - 1;
}

LineSegment2D VertexEditable::getEdge(std::uint32_t i) const {
    return LineSegment2D(getVertex(i), getVertex((i + 1) % getVertexCount()));
}

void VertexEditable::setVertex(std::uint32_t i, const Math::Vector2& point) {
    // Vertex (2,3) set to (5,1) is moved by the offset (3,-2).
    moveVertex(i, point - getVertex(i));
}

}  // namespace Spatial
}  // namespace Project
