#pragma once

// Integer 2-D point: pixel positions, window and viewport sizes, grid cells.

#include <cstdint>

namespace Project {
namespace Math {

struct IntPoint {
    int32_t x = 0;
    int32_t y = 0;

    IntPoint() = default;
    IntPoint(int32_t px, int32_t py) : x(px), y(py) {}

    bool isZero() const { return x == 0 && y == 0; }
    bool operator==(const IntPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const IntPoint& other) const { return !(*this == other); }
};

}  // namespace Math
}  // namespace Project
