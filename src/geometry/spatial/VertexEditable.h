#pragma once

#include <cstdint>

#include "foundation/math/Vector2.h"

namespace Project {
namespace Spatial {

class LineSegment2D;

// The vertices a user may move: for polygons the same list as their
// VertexSequence, for a curve its control points. The edge defaults are those
// of an open chain, as in VertexSequence.
//
// A mix-in without data; shapes are never deleted through it.
class VertexEditable {
public:
    virtual std::uint32_t getVertexCount() const = 0;
    virtual Math::Vector2 getVertex(std::uint32_t i) const = 0;
    virtual std::uint32_t getEdgeCount() const;
    virtual LineSegment2D getEdge(std::uint32_t i) const;
    virtual void moveVertex(std::uint32_t i, const Math::Vector2& offset) = 0;
    // By default moveVertex by the difference.
    virtual void setVertex(std::uint32_t i, const Math::Vector2& point);

protected:
    ~VertexEditable() = default;
};

}  // namespace Spatial
}  // namespace Project
