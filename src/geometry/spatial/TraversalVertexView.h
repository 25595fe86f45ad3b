#pragma once

#include <cstdint>

#include "foundation/math/Vector2.h"
#include "geometry/spatial/VertexSequence.h"

namespace Project {
namespace Spatial {

// VertexSequence under names of its own, the counterpart of
// EditableVertexView: the vertices over which a shape's geometry is
// computed, which need not be the ones a user edits.
//
// Edges and pointAtPerimeter keep the defaults of VertexSequence over the
// traversal vertices.
class TraversalVertexView : public VertexSequence {
public:
    std::uint32_t getVertexCount() const final { return traversalVertexCount(); }
    Math::Vector2 getVertex(std::uint32_t i) const final { return traversalVertex(i); }
    std::uint32_t getEdgeCount() const final { return traversalEdgeCount(); }

protected:
    TraversalVertexView() = default;
    TraversalVertexView(const TraversalVertexView&) = default;
    TraversalVertexView& operator=(const TraversalVertexView&) = default;
    ~TraversalVertexView() = default;

    virtual std::uint32_t traversalVertexCount() const = 0;
    virtual Math::Vector2 traversalVertex(std::uint32_t i) const = 0;
    virtual std::uint32_t traversalEdgeCount() const = 0;
};

}  // namespace Spatial
}  // namespace Project
