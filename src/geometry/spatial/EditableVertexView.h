#pragma once

#include <cstdint>

#include "foundation/math/Vector2.h"
#include "geometry/spatial/VertexEditable.h"

namespace Project {
namespace Spatial {

// VertexEditable under names of its own. A shape that is both VertexEditable
// and VertexSequence cannot give the two interfaces different vertex lists by
// overriding getVertexCount and getVertex, since one override serves both
// bases. Deriving through this view (and TraversalVertexView) lets it answer
// each list separately: the curve edits its control points but is traversed
// along its subdivided points.
//
// Edges keep the defaults of VertexEditable over the editable vertices.
class EditableVertexView : public VertexEditable {
public:
    std::uint32_t getVertexCount() const final { return editableVertexCount(); }
    Math::Vector2 getVertex(std::uint32_t i) const final { return editableVertex(i); }
    std::uint32_t getEdgeCount() const final { return editableEdgeCount(); }

protected:
    EditableVertexView() = default;
    EditableVertexView(const EditableVertexView&) = default;
    EditableVertexView& operator=(const EditableVertexView&) = default;
    ~EditableVertexView() = default;

    virtual std::uint32_t editableVertexCount() const = 0;
    // i must be below editableVertexCount.
    virtual Math::Vector2 editableVertex(std::uint32_t i) const = 0;
    virtual std::uint32_t editableEdgeCount() const = 0;
};

}  // namespace Spatial
}  // namespace Project
