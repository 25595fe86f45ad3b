#pragma once

// What the random-point helpers need of a turned rectangle; the spatial
// layer's oriented box fulfils it. The box is every
// corner + s * boxWidth * rightAxis + t * boxHeight * secondAxis, s and t in
// [0, 1]. Its own extents are named getBoxWidth / getBoxHeight because a shape's
// getWidth / getHeight are the extents of its axis-aligned bounds.
// No data and no virtual destructor: shapes are never deleted through it.

#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

class OrientedBoxShape {
public:
    // The origin corner when both flags are false, plus boxWidth * rightAxis
    // when alongWidth is set, plus boxHeight * secondAxis when alongHeight is.
    virtual Vector2 getCorner(bool alongWidth, bool alongHeight) const = 0;
    // Unit length.
    virtual Vector2 getRightAxis() const = 0;
    // The right axis turned by +90 degrees: (-y, x).
    virtual Vector2 getSecondAxis() const = 0;
    // Full extents along the two axes, never negative.
    virtual double getBoxWidth() const = 0;
    virtual double getBoxHeight() const = 0;

protected:
    OrientedBoxShape() = default;
    OrientedBoxShape(const OrientedBoxShape&) = default;
    OrientedBoxShape& operator=(const OrientedBoxShape&) = default;
    ~OrientedBoxShape() = default;
};

}  // namespace Math
}  // namespace Project
