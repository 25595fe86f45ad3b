#pragma once

// What the random-point helpers need of a triangle; the spatial layer's
// triangle fulfils it through its vertex access. No data and no virtual
// destructor: shapes are never deleted through it.

#include <cstdint>

#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

class TriangleShape {
public:
    // Vertex 0, 1 or 2.
    virtual Vector2 getTriangleVertex(uint32_t index) const = 0;

protected:
    TriangleShape() = default;
    TriangleShape(const TriangleShape&) = default;
    TriangleShape& operator=(const TriangleShape&) = default;
    ~TriangleShape() = default;
};

}  // namespace Math
}  // namespace Project
