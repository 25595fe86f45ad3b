/*
 * Evaluates points on a ray, tests parameters against its optional bounds and orients normals and
 * directions against the ray direction.
 */
#include "foundation/math/Ray2D.h"

namespace Project {
namespace Math {

Ray2D::Ray2D(const Vector2& rayOrigin, const Vector2& rayDirection)
    : origin(rayOrigin), direction(rayDirection)
{
}

Vector2 Ray2D::pointAt(double t) const
{
    return origin + direction * t;
}

bool Ray2D::isParameterInRange(double t) const
{
    // A bound whose flag is unset is ignored whatever its stored value.
    return (!minSet || minT <= t) && (!maxSet || maxT >= t);
}

Vector2 Ray2D::facingNormal(const Vector2& edge) const
{
    // edge · (direction turned -90°) equals minus (edge turned -90°) · direction, so this picks
    // the turn whose dot product with the direction is <= 0.
    if (edge.dot(direction.rotatedMinus90()) >= 0.0)
        return edge.rotatedMinus90().normalized();
    return edge.rotated90().normalized();
}

Vector2 Ray2D::facingDirection(const Vector2& v) const
{
    if (v.dot(direction) < 0.0)
        return v.normalized();
    return v.negated().normalized();
}

}  // namespace Math
}  // namespace Project
