/*
 * Tests the 2D vector type, its text form, the round-trip number formatting and the scalar
 * rounding, range and sign helpers. The written helper captures writeVector2 output in a string,
 * so text tests can compare it and read it back with readVector2. A parameterized suite checks the
 * reader's separators, blanks and failures. Another test writes every pair from a set of awkward
 * doubles and expects each to read back unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/IntPoint.h"
#include "foundation/math/NumberText.h"
#include "foundation/math/ScalarHelpers.h"
#include "foundation/math/Vector2.h"

#include "foundation/math/MathPrinters.h"

using namespace Project::Math;

namespace {

std::string written(const Vector2& v)
{
    std::ostringstream out;
    writeVector2(out, v);
    return out.str();
}

TEST(Vector2, EqualityIsExact)
{
    // 0.1 + 0.2 rounds to a different double than 0.3, so exact comparison tells them apart.
    EXPECT_NE(Vector2(0.1 + 0.2, 0.0), Vector2(0.3, 0.0));
    EXPECT_EQ(Vector2(0.5, -1.0), Vector2(0.5, -1.0));
    EXPECT_TRUE(Vector2(0.0, -0.0).isZero());
    EXPECT_FALSE(Vector2(0.0, 1e-300).isZero());
}

TEST(Vector2, AxisHelpersIgnoreUnknownAxes)
{
    Vector2 v(2.0, 3.0);
    EXPECT_EQ(v.addToAxis(0, 1.0), Vector2(3.0, 3.0));
    EXPECT_EQ(v.addToAxis(1, 1.0), Vector2(2.0, 4.0));
    // Index 2, like -1 below, is neither axis, so the vector comes back unchanged.
    EXPECT_EQ(v.addToAxis(2, 1.0), v);
    EXPECT_EQ(v.multiplyAxis(0, 2.0), Vector2(4.0, 3.0));
    EXPECT_EQ(v.multiplyAxis(1, 2.0), Vector2(2.0, 6.0));
    EXPECT_EQ(v.multiplyAxis(-1, 2.0), v);
}

TEST(Vector2, NormalizingZeroGivesNotANumber)
{
    Vector2 n = Vector2().normalized();
    EXPECT_TRUE(std::isnan(n.x()));
    EXPECT_TRUE(std::isnan(n.y()));
    Vector2 v(3.0, 4.0);
    v.normalize();
    // (3, 4) has length 5, so the exact expected result is (3 / 5, 4 / 5).
    EXPECT_EQ(v, Vector2(0.6, 0.8));
}

TEST(Vector2, RotationsTurnCounterClockwise)
{
    Vector2 v(1.0, 2.0);
    EXPECT_EQ(v.rotated90(), Vector2(-2.0, 1.0));
    EXPECT_EQ(v.rotatedMinus90(), Vector2(2.0, -1.0));
    Vector2 r = v.rotated(Angle::fromDegrees(90.0));
    EXPECT_NEAR(r.x(), -2.0, 1e-12);
    EXPECT_NEAR(r.y(), 1.0, 1e-12);
    Vector2 c = v.rotatedClockwise(Angle::fromDegrees(90.0));
    EXPECT_NEAR(c.x(), 2.0, 1e-12);
    EXPECT_NEAR(c.y(), -1.0, 1e-12);
    Vector2 d = v.rotated(AngleDelta::fromDegrees(-90.0));
    EXPECT_NEAR(d.x(), 2.0, 1e-12);
    EXPECT_NEAR(d.y(), -1.0, 1e-12);
    // The in-place form uses the old x for the new y.
    Vector2 inPlace = v;
    inPlace.rotate(Angle::fromDegrees(90.0));
    EXPECT_EQ(inPlace, r);
}

TEST(Vector2, MirrorsAndReflections)
{
    // Mirroring about 3 maps x = 1 to 2 × 3 - 1 = 5; the vertical mirror maps y = 5 to 6 - 5 = 1.
    EXPECT_EQ(Vector2(1.0, 5.0).mirroredHorizontally(3.0), Vector2(5.0, 5.0));
    EXPECT_EQ(Vector2(1.0, 5.0).mirroredVertically(3.0), Vector2(1.0, 1.0));
    // A ball falling onto a floor bounces up; the facing of the normal does not matter.
    EXPECT_EQ(Vector2(2.0, -3.0).reflected(Vector2(0.0, 1.0)), Vector2(2.0, 3.0));
    EXPECT_EQ(Vector2(2.0, -3.0).reflected(Vector2(0.0, -1.0)), Vector2(2.0, 3.0));
}

TEST(Vector2, FromAngleAndIntPoint)
{
    Vector2 up(Angle::fromDegrees(90.0));
    // The cosine of 90 degrees in doubles is not exactly zero, hence the tolerance on x only.
    EXPECT_NEAR(up.x(), 0.0, 1e-15);
    EXPECT_EQ(up.y(), 1.0);
    EXPECT_EQ(Vector2(IntPoint(-3, 7)), Vector2(-3.0, 7.0));
    EXPECT_TRUE(IntPoint().isZero());
    EXPECT_FALSE(IntPoint(0, 1).isZero());
}

TEST(Vector2Text, WritesTheShortForm)
{
    EXPECT_EQ(written(Vector2(1.5, -2.0)), "(1.5,-2)");
    EXPECT_EQ(written(Vector2(3.5, -2.0)), "(3.5,-2)");
    // Values this large and this small come out in exponent notation with a two-digit exponent.
    EXPECT_EQ(written(Vector2(1e6, 1e-5)), "(1e+06,1e-05)");
}

struct VectorReadCase {
    const char* input;
    bool ok;
    Vector2 value;  // expected, or the untouched previous value on failure
};

void PrintTo(const VectorReadCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class Vector2ReadTest : public ::testing::TestWithParam<VectorReadCase> {};

TEST_P(Vector2ReadTest, ReadsAnyThreeSeparators)
{
    const VectorReadCase& c = GetParam();
    std::istringstream in(c.input);
    Vector2 v(7.0, 7.0);
    readVector2(in, v);
    // On failure the vector must keep (7, 7), so a partly read value is never stored.
    EXPECT_EQ(!in.fail(), c.ok);
    EXPECT_EQ(v, c.value);
}

// The second case shows the separators need not be parentheses and a comma. The last three fail on
// a missing close, a non-number and empty input.
INSTANTIATE_TEST_SUITE_P(
    Cases, Vector2ReadTest,
    ::testing::Values(VectorReadCase{"(1.5,-2)", true, Vector2(1.5, -2.0)},
                      VectorReadCase{"[1.5;-2]", true, Vector2(1.5, -2.0)},
                      VectorReadCase{"  ( 1.5 , -2 )", true, Vector2(1.5, -2.0)},
                      VectorReadCase{"(1e+06,1e-05)", true, Vector2(1e6, 1e-5)},
                      VectorReadCase{"(1.5,-2", false, Vector2(7.0, 7.0)},
                      VectorReadCase{"(x,2)", false, Vector2(7.0, 7.0)},
                      VectorReadCase{"", false, Vector2(7.0, 7.0)}));

TEST(Vector2Text, EveryValueReadsBackBitForBit)
{
    // The set mixes long decimal expansions, a subnormal, a huge value, 2π and negative zero.
    const double values[] = {0.1, 1.0 / 3.0, -2.0 / 7.0, 123456.789012345, 1e-310, 5e300,
                             6.283185307179586, -0.0};
    for (double x : values) {
        for (double y : values) {
            Vector2 original(x, y);
            std::istringstream in(written(original));
            Vector2 back;
            readVector2(in, back);
            ASSERT_FALSE(in.fail()) << written(original);
            EXPECT_EQ(back, original) << written(original);
        }
    }
}

TEST(NumberText, KeepsDefaultDigitsWhenExact)
{
    EXPECT_EQ(doubleText(270.0, 2), "2.7e+02");
    // A precision of 100 is expected to yield only 17 significant digits.
    EXPECT_EQ(doubleText(0.1, 100), "0.10000000000000001");
    std::ostringstream out;
    writeRoundTripDouble(out, 0.1);
    out << ' ';
    writeRoundTripDouble(out, 1.0 / 3.0);
    out << ' ';
    writeRoundTripDouble(out, 1234567.0);
    // The round-trip writer gives 0.1 its short form, needs 16 digits for 1 / 3 and writes 1234567
    // without an exponent.
    EXPECT_EQ(out.str(), "0.1 0.3333333333333333 1234567");
}

struct RoundCase {
    double x;
    int32_t toInt;
    int32_t halfUp;
};

TEST(ScalarHelpers, RoundingOfHalvesAndNegatives)
{
    // roundToInt takes halves away from zero while roundHalfUp takes them towards +infinity, so
    // -2.5 gives -3 and -2. Out-of-range values clamp to the int32 limits, and NaN gives 0 in
    // both.
    const RoundCase cases[] = {{2.5, 3, 3},   {-2.5, -3, -2}, {-0.5, -1, 0},
                               {-0.4, 0, 0},  {-1.6, -2, -1}, {1.49, 1, 1},
                               {0.0, 0, 0},   {1e20, INT32_MAX, INT32_MAX},
                               {-1e20, INT32_MIN, INT32_MIN}, {std::nan(""), 0, 0}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(roundToInt(c.x), c.toInt) << c.x;
        EXPECT_EQ(roundHalfUp(c.x), c.halfUp) << c.x;
    }
    EXPECT_EQ(roundToWhole(-2.5), -3.0);
}

TEST(ScalarHelpers, RangesMinMaxAndSign)
{
    // The bounds may come in either order, and both are included.
    EXPECT_TRUE(isInRange(2.0, 3.0, 1.0));
    EXPECT_TRUE(isInRange(3.0, 3.0, 1.0));
    EXPECT_FALSE(isInRange(3.5, 1.0, 3.0));
    EXPECT_EQ(maxOf(1.0, 2.0), 2.0);
    EXPECT_EQ(minOf(1.0f, 2.0f), 1.0f);
    // A tie or not-a-number gives the first argument.
    EXPECT_TRUE(std::signbit(maxOf(-0.0, 0.0)));
    EXPECT_EQ(maxOf(1.0, std::nan("")), 1.0);
    EXPECT_TRUE(std::isnan(minOf(std::nan(""), 1.0)));
    EXPECT_EQ(signum(-3.0), -1.0);
    EXPECT_EQ(signum(0.5), 1.0);
    // Negative zero and NaN both count as having no sign.
    EXPECT_EQ(signum(-0.0), 0.0);
    EXPECT_EQ(signum(std::nan("")), 0.0);
}

}  // namespace
