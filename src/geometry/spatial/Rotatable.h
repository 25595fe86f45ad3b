#pragma once

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Spatial {

// Shapes that turn about a pivot that stays fixed. Positive angles turn
// counter-clockwise (x right, y up).
//
// A mix-in without data; shapes are never deleted through it.
class Rotatable {
public:
    virtual Math::Vector2 getPivot() const = 0;
    virtual void rotate(const Math::AngleDelta& a) = 0;
    // By default rotate(-a).
    virtual void rotateClockwise(const Math::AngleDelta& a);
    // The quarter and half turns default to rotate; shapes that can, turn
    // exactly instead of through sine and cosine.
    virtual void rotate90Clockwise();
    virtual void rotate90();
    virtual void rotate180();

protected:
    ~Rotatable() = default;
};

}  // namespace Spatial
}  // namespace Project
