#pragma once

// What the random-point helpers need of a circle; the spatial layer's circle
// fulfils it. No data and no virtual destructor: shapes are never deleted
// through it.

#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

class CircleShape {
public:
    virtual Vector2 getCenter() const = 0;
    // The radius squared, kept up to date with the radius.
    virtual double getRadiusSquared() const = 0;

protected:
    CircleShape() = default;
    CircleShape(const CircleShape&) = default;
    CircleShape& operator=(const CircleShape&) = default;
    ~CircleShape() = default;
};

}  // namespace Math
}  // namespace Project
