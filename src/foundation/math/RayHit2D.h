#pragma once

// The result of a ray cast: the ray parameter of the hit, whether there was
// one, the hit point and the surface normal there (unit length, facing
// against the ray). A miss has t 0 and zero point and normal.

#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

struct RayHit2D {
    double t = 0.0;
    bool hit = false;
    Vector2 point;
    Vector2 normal;

    // A miss.
    RayHit2D() = default;
    // A hit at ray parameter t.
    RayHit2D(double hitT, const Vector2& hitPoint, const Vector2& hitNormal = Vector2())
        : t(hitT), hit(true), point(hitPoint), normal(hitNormal)
    {
    }

    // This is a hit, and the other is a miss or lies farther along the ray
    // (equal parameters give false).
    bool isCloserThan(const RayHit2D& other) const { return hit && (!other.hit || other.t > t); }
};

}  // namespace Math
}  // namespace Project
