#pragma once

// What the random-point helpers need of any shape: its axis-aligned bounds.
// The spatial layer's shape base fulfils it with its own bounds operations.
// No data and no virtual destructor: shapes are never deleted through it.

namespace Project {
namespace Math {

class AxisBoundedShape {
public:
    virtual double getMinX() const = 0;
    virtual double getMinY() const = 0;
    // Extents of the axis-aligned bounds.
    virtual double getWidth() const = 0;
    virtual double getHeight() const = 0;

protected:
    AxisBoundedShape() = default;
    AxisBoundedShape(const AxisBoundedShape&) = default;
    AxisBoundedShape& operator=(const AxisBoundedShape&) = default;
    ~AxisBoundedShape() = default;
};

}  // namespace Math
}  // namespace Project
