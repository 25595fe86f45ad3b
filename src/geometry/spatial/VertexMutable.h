#pragma once

#include <cstdint>

#include "foundation/iterator/Iterator.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Spatial {

// Shapes whose vertex list can grow and shrink. Refused edits return false and
// leave the shape unchanged.
//
// A mix-in without data; shapes are never deleted through it.
class VertexMutable {
public:
    // Inserts before index i; i equal to the count appends.
    virtual bool insertVertex(std::uint32_t i, const Math::Vector2& point) = 0;
    virtual bool appendVertex(const Math::Vector2& point) = 0;
    // By default appendVertex for each item, in order.
    virtual void appendVertices(Iterator::Iterator<Math::Vector2> points);
    virtual bool removeLastVertex() = 0;
    virtual bool removeVertex(std::uint32_t i) = 0;

protected:
    ~VertexMutable() = default;
};

}  // namespace Spatial
}  // namespace Project
