#pragma once

// Maps integer cell indices to world positions and back. Grids are held by
// value and never deleted through this interface.

#include "foundation/math/IntPoint.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

class AbstractGrid {
public:
    // The cell's corner with the smallest coordinates.
    virtual Vector2 cornerPosition(const IntPoint& cell) const = 0;
    virtual Vector2 centerPosition(const IntPoint& cell) const = 0;
    // The index of the grid corner nearest to p.
    virtual IntPoint nearestCorner(const Vector2& p) const = 0;
    // The cell holding p.
    virtual IntPoint cellAt(const Vector2& p) const = 0;

protected:
    AbstractGrid() = default;
    AbstractGrid(const AbstractGrid&) = default;
    AbstractGrid& operator=(const AbstractGrid&) = default;
    ~AbstractGrid() = default;
};

}  // namespace Math
}  // namespace Project
