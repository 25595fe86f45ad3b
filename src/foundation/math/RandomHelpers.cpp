/*
 * Draws random integers, doubles, angles and points inside shapes from a RandomGenerator. Each
 * helper comes in a form using the process-wide generator, which only forwards to the form taking
 * an explicit generator, so both forms consume draws in the same way. The shape helpers are built
 * on randomDouble and randomAngle, so the order of their draws is the order of those calls in each
 * body.
 */
#include "foundation/math/RandomHelpers.h"

#include <cmath>

#include "foundation/math/AxisBoundedShape.h"
#include "foundation/math/CircleShape.h"
#include "foundation/math/OrientedBoxShape.h"
#include "foundation/math/TriangleShape.h"

namespace Project {
namespace Math {

int32_t randomInt(int32_t a, int32_t b)
{
    return randomInt(processRandomGenerator(), a, b);
}

int32_t randomInt(RandomGenerator& generator, int32_t a, int32_t b)
{
    // The span is taken in 64 bits: b - a overflows 32 bits for wide ranges.
    int64_t span = static_cast<int64_t>(b) - a;
    // The draw is taken before the empty-range check, so even a call with b <= a consumes one draw
    // and later draws stay in step. Example: randomInt(3, 7) with draw 10 gives span 4 and 3 + 10
    // % 4 = 5.
    int64_t draw = generator.next();
    if (span <= 0)
        return a;
    return static_cast<int32_t>(a + draw % span);
}

uint32_t randomInt(uint32_t a, uint32_t b)
{
    return randomInt(processRandomGenerator(), a, b);
}

uint32_t randomInt(RandomGenerator& generator, uint32_t a, uint32_t b)
{
    // Drawn before the check for the same reason as the signed form; b - a cannot wrap here
    // because it is only reached when b > a.
    uint32_t draw = static_cast<uint32_t>(generator.next());
    if (b <= a)
        return a;
    return a + draw % (b - a);
}

double randomDouble(double a, double b)
{
    return randomDouble(processRandomGenerator(), a, b);
}

double randomDouble(RandomGenerator& generator, double a, double b)
{
    // unit runs from 0 to 1 inclusive. Nothing requires a <= b: with a = 5, b = 1, unit 0 gives 5
    // and unit 1 gives 1.
    double unit = generator.next() / static_cast<double>(RANDOM_DRAW_MAX);
    return a + unit * (b - a);
}

Angle randomAngle()
{
    return randomAngle(processRandomGenerator());
}

Angle randomAngle(RandomGenerator& generator)
{
    return Angle(randomDouble(generator, 0.0, TWO_PI));
}

Vector2 randomPointInBounds(const AxisBoundedShape& shape)
{
    return randomPointInBounds(processRandomGenerator(), shape);
}

Vector2 randomPointInBounds(RandomGenerator& generator, const AxisBoundedShape& shape)
{
    double u = randomDouble(generator, 0.0, 1.0);
    double v = randomDouble(generator, 0.0, 1.0);
    // u is drawn before v, so x takes the first draw and y the second.
    return Vector2(shape.getMinX() + u * shape.getWidth(), shape.getMinY() + v * shape.getHeight());
}

Vector2 randomPointInOrientedBox(const OrientedBoxShape& box)
{
    return randomPointInOrientedBox(processRandomGenerator(), box);
}

Vector2 randomPointInOrientedBox(RandomGenerator& generator, const OrientedBoxShape& box)
{
    double along = randomDouble(generator, 0.0, box.getBoxWidth());
    double up = randomDouble(generator, 0.0, box.getBoxHeight());
    // The point is the corner returned by getCorner(false, false), plus the right axis scaled by a
    // draw in [0, width], plus the second axis scaled by a draw in [0, height].
    return box.getCorner(false, false) + box.getRightAxis() * along + box.getSecondAxis() * up;
}

Vector2 randomPointInCircle(const CircleShape& circle)
{
    return randomPointInCircle(processRandomGenerator(), circle);
}

Vector2 randomPointInCircle(RandomGenerator& generator, const CircleShape& circle)
{
    Angle direction = randomAngle(generator);
    // Drawing the squared distance keeps the points uniform over the area.
    double distance = std::sqrt(randomDouble(generator, 0.0, circle.getRadiusSquared()));
    return circle.getCenter() + Vector2(direction) * distance;
}

Vector2 randomPointInTriangle(const TriangleShape& triangle)
{
    return randomPointInTriangle(processRandomGenerator(), triangle);
}

Vector2 randomPointInTriangle(RandomGenerator& generator, const TriangleShape& triangle)
{
    double u = randomDouble(generator, 0.0, 1.0);
    double v = randomDouble(generator, 0.0, 1.0);
    // Points of the parallelogram's far half fold back into the triangle.
    if (u + v > 1.0) {
        u = 1.0 - u;
        v = 1.0 - v;
    }
    // u, v and w are non-negative and sum to 1, so they are barycentric weights of the three
    // vertices.
    double w = 1.0 - u - v;
    return triangle.getTriangleVertex(0) * u + triangle.getTriangleVertex(1) * v + triangle.getTriangleVertex(2) * w;
}

}  // namespace Math
}  // namespace Project
