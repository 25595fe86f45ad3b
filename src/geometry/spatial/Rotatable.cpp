/*
 * Supplies the default turns: clockwise turns negate the angle, and the quarter and half turns
 * pass fixed angles to rotate.
 */
#include "geometry/spatial/Rotatable.h"

namespace Project {
namespace Spatial {

void Rotatable::rotateClockwise(const Math::AngleDelta& a) { rotate(a.negated()); }

void Rotatable::rotate90Clockwise() { rotateClockwise(Math::AngleDelta(Math::PI / 2.0)); }

void Rotatable::rotate90() { rotate(Math::AngleDelta(Math::PI / 2.0)); }

void Rotatable::rotate180() { rotate(Math::AngleDelta(Math::PI)); }

}  // namespace Spatial
}  // namespace Project
