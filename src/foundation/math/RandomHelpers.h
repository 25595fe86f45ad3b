#pragma once

// Random integers, doubles, angles and points inside shapes, for particle
// emitters, explosions, the zapper bolt, torches and random choices. Every
// helper takes its draws (0 to 32767) from a generator: the process-wide one
// unless another is given. Where a helper draws twice, the order of the draws
// is part of its contract (replays depend on it).

#include <cstdint>

#include "foundation/math/Angle.h"
#include "foundation/math/RandomGenerator.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

class AxisBoundedShape;
class CircleShape;
class OrientedBoxShape;
class TriangleShape;

// a + (draw mod (b - a)): in [a, b), never more than 32767 above a however
// wide the range. With b <= a the result is a. Every call takes one draw.
int32_t randomInt(int32_t a, int32_t b);
int32_t randomInt(RandomGenerator& generator, int32_t a, int32_t b);
uint32_t randomInt(uint32_t a, uint32_t b);
uint32_t randomInt(RandomGenerator& generator, uint32_t a, uint32_t b);

// a + (draw / 32767) * (b - a): in [a, b], both ends reachable.
double randomDouble(double a, double b);
double randomDouble(RandomGenerator& generator, double a, double b);

// randomDouble(0, 2pi) as an Angle (2pi itself normalises to 0).
Angle randomAngle();
Angle randomAngle(RandomGenerator& generator);

// A point of the shape's axis-aligned bounds; x is drawn first.
Vector2 randomPointInBounds(const AxisBoundedShape& shape);
Vector2 randomPointInBounds(RandomGenerator& generator, const AxisBoundedShape& shape);
// A point of the turned box; the distance along the width is drawn first.
Vector2 randomPointInOrientedBox(const OrientedBoxShape& box);
Vector2 randomPointInOrientedBox(RandomGenerator& generator, const OrientedBoxShape& box);
// Uniform over the disc; the direction is drawn first, then the squared
// distance.
Vector2 randomPointInCircle(const CircleShape& circle);
Vector2 randomPointInCircle(RandomGenerator& generator, const CircleShape& circle);
// Uniform over the triangle (two draws, folded back when they leave it).
Vector2 randomPointInTriangle(const TriangleShape& triangle);
Vector2 randomPointInTriangle(RandomGenerator& generator, const TriangleShape& triangle);

}  // namespace Math
}  // namespace Project
