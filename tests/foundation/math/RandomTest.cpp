/*
 * Checks RandomGenerator and the helpers built on it: a fixed sequence per seed, the draw range,
 * the shared process generator, integer and double ranges, and points drawn inside shapes. Box,
 * Disc and Triangle are small fixed shapes implementing the interfaces that the point helpers
 * read. Some tests replay a second generator with the same seed, and others find a seed whose
 * first draw is a chosen value. Together these pin the exact order and arithmetic of the helpers'
 * draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/math/AxisBoundedShape.h"
#include "foundation/math/CircleShape.h"
#include "foundation/math/OrientedBoxShape.h"
#include "foundation/math/RandomGenerator.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/math/ScalarHelpers.h"
#include "foundation/math/TriangleShape.h"

#include "foundation/math/MathPrinters.h"

using namespace Project::Math;

namespace {

// A generator whose first draw is the wanted value.
RandomGenerator generatorDrawingFirst(int32_t wanted)
{
    // Tries seeds from 0 upward and returns a fresh generator for the first seed whose first draw
    // equals wanted. The loop has no other exit, so wanted must be a value that some seed draws
    // first.
    for (uint32_t seed = 0;; ++seed) {
        RandomGenerator probe(seed);
        if (probe.next() == wanted)
            return RandomGenerator(seed);
    }
}

TEST(RandomGenerator, SequenceFromASeed)
{
    RandomGenerator generator;
    // A default-constructed generator and seed 12345 each give a fixed sequence, which pins the
    // algorithm.
    const int32_t expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
    for (int32_t value : expected)
        EXPECT_EQ(generator.next(), value);

    RandomGenerator seeded(12345);
    const int32_t fromSeed[] = {21468, 9988, 22117, 3498, 16927};
    for (int32_t value : fromSeed)
        EXPECT_EQ(seeded.next(), value);
}

TEST(RandomGenerator, DrawsStayWithinFifteenBits)
{
    RandomGenerator generator(99);
    int32_t lowest = RANDOM_DRAW_MAX;
    int32_t highest = 0;
    // 200000 draws from seed 99 must stay in range and reach both 0 and RANDOM_DRAW_MAX.
    for (int i = 0; i < 200000; ++i) {
        int32_t draw = generator.next();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, RANDOM_DRAW_MAX);
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, RANDOM_DRAW_MAX);
}

TEST(RandomGenerator, ProcessGeneratorDrawsOneSequence)
{
    RandomGenerator& process = processRandomGenerator();
    // The copy is taken before the free functions draw, so it must replay exactly what they take
    // from the shared generator. randomDouble(0, 1) is one draw divided by 32767.
    RandomGenerator copy = process;
    EXPECT_EQ(randomDraw(), copy.next());
    EXPECT_EQ(randomDouble(0.0, 1.0), copy.next() / 32767.0);
    // Every call returns the same generator.
    EXPECT_EQ(&processRandomGenerator(), &process);
}

TEST(RandomHelpers, IntegerRanges)
{
    RandomGenerator generator(7);
    for (int i = 0; i < 5000; ++i) {
        // The upper end is excluded.
        int32_t small = randomInt(generator, -3, 4);
        ASSERT_GE(small, -3);
        ASSERT_LT(small, 4);
        // However wide the range, never more than 32767 above its lower end.
        int32_t wide = randomInt(generator, INT32_MIN, INT32_MAX);
        ASSERT_LE(static_cast<int64_t>(wide) - INT32_MIN, RANDOM_DRAW_MAX);
        // Unsigned ranges beyond INT32_MAX work too.
        uint32_t big = randomInt(generator, 4000000000u, 4000000010u);
        ASSERT_GE(big, 4000000000u);
        ASSERT_LT(big, 4000000010u);
    }
    RandomGenerator top = generatorDrawingFirst(RANDOM_DRAW_MAX);
    // The result is the lower end plus the draw modulo the width, so the largest draw gives
    // RANDOM_DRAW_MAX % 10 for the range 0 to 10.
    EXPECT_EQ(randomInt(top, 0, 10), RANDOM_DRAW_MAX % 10);
    // An empty or reversed range gives its lower end.
    EXPECT_EQ(randomInt(generator, 5, 5), 5);
    EXPECT_EQ(randomInt(generator, 5u, 2u), 5u);
}

TEST(RandomHelpers, DoublesReachBothEnds)
{
    RandomGenerator top = generatorDrawingFirst(RANDOM_DRAW_MAX);
    // The largest draw maps to the upper end exactly and a draw of 0 to the lower end, so both
    // ends can be reached.
    EXPECT_EQ(randomDouble(top, -2.0, 3.0), 3.0);
    RandomGenerator bottom = generatorDrawingFirst(0);
    EXPECT_EQ(randomDouble(bottom, -2.0, 3.0), -2.0);
    RandomGenerator fullTurn = generatorDrawingFirst(RANDOM_DRAW_MAX);
    // The largest draw gives a full turn, which comes back as the zero angle.
    EXPECT_TRUE(randomAngle(fullTurn).isZero());
}

// Implements both box interfaces with fixed values. As axis bounds it covers x from -7 to -3 and y
// from 2 to 3, and its oriented box does not depend on those bounds.
class Box : public AxisBoundedShape, public OrientedBoxShape {
public:
    double getMinX() const override { return -7.0; }
    double getMinY() const override { return 2.0; }
    double getWidth() const override { return 4.0; }
    double getHeight() const override { return 1.0; }
    // A box of 3 by 2 turned by 30 degrees, corner at (1, 1).
    Vector2 getCorner(bool alongWidth, bool alongHeight) const override
    {
        // Start at the corner, then add a whole edge along each chosen axis.
        Vector2 corner(1.0, 1.0);
        if (alongWidth)
            corner += getRightAxis() * getBoxWidth();
        if (alongHeight)
            corner += getSecondAxis() * getBoxHeight();
        return corner;
    }
    Vector2 getRightAxis() const override { return Vector2(Angle::fromDegrees(30)); }
    Vector2 getSecondAxis() const override { return getRightAxis().rotated90(); }
    double getBoxWidth() const override { return 3.0; }
    double getBoxHeight() const override { return 2.0; }
};

// A disc of radius 2, given as squared radius 4, centred at (5, -5).
class Disc : public CircleShape {
public:
    Vector2 getCenter() const override { return Vector2(5.0, -5.0); }
    double getRadiusSquared() const override { return 4.0; }
};

class Triangle : public TriangleShape {
public:
    // The vertices of a right triangle with legs 4 and 3; index must be 0, 1 or 2.
    Vector2 getTriangleVertex(uint32_t index) const override
    {
        const Vector2 vertices[] = {{0, 0}, {4, 0}, {0, 3}};
        return vertices[index];
    }
};

TEST(RandomHelpers, PointsStayInsideTheirShapes)
{
    RandomGenerator generator(2024);
    Box box;
    Disc disc;
    Triangle triangle;
    for (int i = 0; i < 5000; ++i) {
        Vector2 inBounds = randomPointInBounds(generator, box);
        ASSERT_TRUE(isInRange(inBounds.x(), -7.0, -3.0) && isInRange(inBounds.y(), 2.0, 3.0));

        // In the box's own axes, the point must lie within 3 along the first axis and within 2
        // along the second, with 1e-12 allowed for rounding.
        Vector2 local = randomPointInOrientedBox(generator, box) - box.getCorner(false, false);
        ASSERT_TRUE(isInRange(local.dot(box.getRightAxis()), -1e-12, 3.0 + 1e-12));
        ASSERT_TRUE(isInRange(local.dot(box.getSecondAxis()), -1e-12, 2.0 + 1e-12));

        ASSERT_LE(randomPointInCircle(generator, disc).distanceTo(disc.getCenter()), 2.0 + 1e-12);

        Vector2 p = randomPointInTriangle(generator, triangle);
        ASSERT_GE(p.x(), 0.0);
        ASSERT_GE(p.y(), 0.0);
        // Inside the triangle means both coordinates are non-negative and x/4 + y/3 is at most 1.
        ASSERT_LE(p.x() / 4.0 + p.y() / 3.0, 1.0 + 1e-12);
    }
}

TEST(RandomHelpers, DrawOrderIsPartOfTheContract)
{
    Box box;
    RandomGenerator generator(5);
    RandomGenerator replay(5);
    // The oriented-box helper takes its first draw for the width and its second for the height,
    // each as draw / 32767 times the edge.
    double along = replay.next() / 32767.0 * 3.0;
    double up = replay.next() / 32767.0 * 2.0;
    Vector2 expected =
        box.getCorner(false, false) + box.getRightAxis() * along + box.getSecondAxis() * up;
    Vector2 actual = randomPointInOrientedBox(generator, box);
    EXPECT_EQ(actual, expected);

    Disc disc;
    // The circle helper then draws an angle first and a fraction of the squared radius second.
    // Taking the square root spreads the points evenly over the disc's area.
    Angle direction(replay.next() / 32767.0 * TWO_PI);
    double distance = std::sqrt(replay.next() / 32767.0 * 4.0);
    // Equality is exact, so the helper must compute in this same order.
    EXPECT_EQ(randomPointInCircle(generator, disc), disc.getCenter() + Vector2(direction) * distance);
}

}  // namespace
