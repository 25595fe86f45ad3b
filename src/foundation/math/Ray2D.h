#pragma once

// A ray for ray casts: the points origin + direction * t, optionally bounded
// below and above in the ray parameter t. The direction need not be of unit
// length. A first-hit search shortens the ray by setting its maximum.

#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

class Ray2D {
public:
    Ray2D() = default;
    // Unbounded in both directions of t.
    Ray2D(const Vector2& origin, const Vector2& direction);

    const Vector2& getOrigin() const { return origin; }
    const Vector2& getDirection() const { return direction; }
    void setOrigin(const Vector2& point) { origin = point; }
    void setDirection(const Vector2& vector) { direction = vector; }
    bool hasMin() const { return minSet; }
    bool hasMax() const { return maxSet; }
    double getMin() const { return minT; }
    double getMax() const { return maxT; }
    void setHasMin(bool set) { minSet = set; }
    void setHasMax(bool set) { maxSet = set; }
    void setMin(double t) { minT = t; }
    void setMax(double t) { maxT = t; }

    Vector2 pointAt(double t) const;
    // Within the bounds that are set, both ends included.
    bool isParameterInRange(double t) const;
    // The unit normal of an edge vector that faces against the ray: its dot
    // product with the direction is <= 0.
    Vector2 facingNormal(const Vector2& edge) const;
    // v normalised, negated unless it already points against the direction.
    Vector2 facingDirection(const Vector2& v) const;

private:
    Vector2 origin;
    Vector2 direction;
    bool minSet = false;
    bool maxSet = false;
    double minT = 0.0;
    double maxT = 0.0;
};

}  // namespace Math
}  // namespace Project
