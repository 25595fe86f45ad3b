/*
 * Tests for Angle, a direction kept normalised into [0, 2π) radians, and AngleDelta, a signed
 * difference kept as given. Angles are made from radians, degrees or vectors. Arithmetic,
 * mirroring, sweeps, distances, turning and interpolation are checked against worked degree
 * values. readAngle and writeAngle form a text format led by a unit letter: d for degrees, r for
 * radians, v for a vector. Every written angle must read back equal, and every read angle must
 * land inside the turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

#include "foundation/math/MathPrinters.h"

using namespace Project::Math;

namespace {

// Used for results in radians; results in degrees are compared at 1e-9.
const double EPS = 1e-12;

Angle deg(double degrees)
{
    return Angle::fromDegrees(degrees);
}

// The start value of 1.0 radian is overwritten by a good read, and any read failure is reported
// here with the text.
Angle readBack(const std::string& text)
{
    std::istringstream in(text);
    Angle a(1.0);
    readAngle(in, a);
    EXPECT_FALSE(in.fail()) << text;
    return a;
}

std::string written(const Angle& a)
{
    std::ostringstream out;
    writeAngle(out, a);
    return out.str();
}

struct WrapCase {
    double radians;
    double expected;
};

TEST(Angle, NormalisesIntoOneTurn)
{
    // For example, -π/2 gains one turn to 3π/2, 7π loses three turns to π, and -5π gains three to
    // π. Far-out values are compared against the fmod remainder lifted into the turn.
    const WrapCase cases[] = {{-PI / 2, 3 * PI / 2}, {TWO_PI, 0.0},     {7 * PI, PI},
                              {-TWO_PI, 0.0},        {-5 * PI, PI},     {0.25, 0.25},
                              {-1e-20, 0.0},         {1e6, std::fmod(1e6, TWO_PI)},
                              // Far out the lift by whole turns loses digits: the exact
                              // remainder is what is kept.
                              {-1.1111111111111111e31, std::fmod(-1.1111111111111111e31, TWO_PI) + TWO_PI},
                              {-1e300, std::fmod(-1e300, TWO_PI) + TWO_PI},
                              {1e300, std::fmod(1e300, TWO_PI)}};
    for (const WrapCase& c : cases) {
        Angle a(c.radians);
        EXPECT_NEAR(a.radians(), c.expected, EPS) << c.radians;
        EXPECT_GE(a.radians(), 0.0);
        // The upper end is open, so exactly 2π must come out as 0, as the next check also
        // requires.
        EXPECT_LT(a.radians(), TWO_PI);
    }
    EXPECT_EQ(Angle(TWO_PI).radians(), 0.0);
    // -0.0 and 0.0 compare equal, so only signbit shows that a negative zero was not kept.
    EXPECT_FALSE(std::signbit(Angle(-0.0).radians()));
}

TEST(Angle, FromVectorsIncludingSignedZero)
{
    // Straight down is 270 degrees, not -90, and a zero vector gives angle zero whatever the signs
    // of its zeros.
    EXPECT_NEAR(Angle(Vector2(0.0, -1.0)).toDegrees(), 270.0, EPS);
    EXPECT_NEAR(Angle(Vector2(-1.0, 0.0)).toDegrees(), 180.0, EPS);
    EXPECT_TRUE(Angle(Vector2(-0.0, -0.0)).isZero());
    EXPECT_TRUE(Angle(Vector2(-0.0, 0.0)).isZero());
}

TEST(Angle, ArithmeticNormalises)
{
    // 1.5π times 2 is 3π, which wraps to π; 350 + 20 = 370 wraps to 10; 10 - 20 = -10 wraps to
    // 350.
    EXPECT_NEAR((Angle(1.5 * PI) * 2.0).radians(), PI, EPS);
    EXPECT_NEAR((deg(350) + deg(20)).toDegrees(), 10.0, 1e-9);
    EXPECT_NEAR((deg(10) - deg(20)).toDegrees(), 350.0, 1e-9);
    EXPECT_NEAR((-deg(90)).toDegrees(), 270.0, 1e-9);
    EXPECT_TRUE((-Angle()).isZero());
    Angle a = deg(10);
    // Subtracting a delta of -20 degrees adds 20.
    a -= AngleDelta::fromDegrees(-20);
    EXPECT_NEAR(a.toDegrees(), 30.0, 1e-9);
}

TEST(Angle, MirrorsAboutTheVerticalAxis)
{
    // Mirroring takes d to 180 - d, wrapped: 200 gives -20, which wraps to 340, and 300 gives
    // -120, which wraps to 240.
    const double cases[][2] = {{0, 180}, {90, 90}, {180, 0}, {45, 135}, {200, 340}, {300, 240}};
    for (const auto& c : cases)
        EXPECT_NEAR(deg(c[0]).mirroredHorizontally().toDegrees(), c[1], 1e-9) << c[0];
}

TEST(Angle, SweepsAndDistances)
{
    // Going counter-clockwise from 350 to 10 sweeps 20 degrees, while sweepTo goes the other way
    // round for 340. distanceTo gives the shorter arc in either order, at most 180.
    EXPECT_NEAR(deg(10).sweepFrom(deg(350)).toDegrees(), 20.0, 1e-9);
    EXPECT_NEAR(deg(10).sweepTo(deg(350)).toDegrees(), 340.0, 1e-9);
    EXPECT_NEAR(deg(350).distanceTo(deg(10)).toDegrees(), 20.0, 1e-9);
    EXPECT_NEAR(deg(10).distanceTo(deg(350)).toDegrees(), 20.0, 1e-9);
    EXPECT_NEAR(deg(0).distanceTo(deg(180)).toDegrees(), 180.0, 1e-9);
    EXPECT_TRUE(deg(33).sweepFrom(deg(33)).isZero());
}

struct BetweenCase {
    double t, a, b;
    bool between;
};

TEST(Angle, IsBetweenOnTheShorterArc)
{
    // The ends are excluded and the shorter arc is used: 0 lies on the 20-degree arc from 350 to
    // 10, but 180 does not.
    const BetweenCase cases[] = {
        {0, 350, 10, true},    // across zero
        {180, 350, 10, false}, // on the longer arc
        {350, 350, 10, false}, // the first end is excluded
        {10, 350, 10, false},  // the second end too
        {20, 20, 20, false},   // a == b: never
        {45, 0, 90, true},     {45, 90, 0, true},
    };
    for (const BetweenCase& c : cases)
        EXPECT_EQ(deg(c.t).isBetween(deg(c.a), deg(c.b)), c.between)
            << c.t << " between " << c.a << " and " << c.b;
}

struct TurnCase {
    double from, target, step, expected;
};

TEST(Angle, TurnTowardsTakesTheShorterWay)
{
    // A 30-degree step covers the 20-degree gap and lands on the target. A 5-degree step turns the
    // shorter way, so 10 goes to 5 and 350 goes to 355.
    const TurnCase cases[] = {
        {10, 350, 30, 350},  // within one step: arrives exactly
        {10, 350, 5, 5},     // clockwise across zero
        {350, 10, 5, 355},   // counter-clockwise
        {0, 180, 10, 10},    // opposite: the positive way
        {0, 180, -10, 10},   // a negative delta counts by its size
    };
    for (const TurnCase& c : cases) {
        Angle a = deg(c.from);
        a.turnTowards(deg(c.target), AngleDelta::fromDegrees(c.step));
        EXPECT_NEAR(a.toDegrees(), c.expected, 1e-9) << c.from << " -> " << c.target;
    }
    // EXPECT_EQ rather than EXPECT_NEAR: an arriving turn ends on the target value itself.
    Angle arrived = deg(10);
    arrived.turnTowards(deg(350), deg(30));
    EXPECT_EQ(arrived, deg(350));
}

struct InterpolateCase {
    double a, b, t, shorter, ccw, cw;
};

TEST(Angle, Interpolation)
{
    // From 350 to 10 at t 0.5, the shorter way gives 0 and counter-clockwise gives 350 + 10 = 360,
    // which wraps to 0. Clockwise gives 350 - 170 = 180. At t 2 nothing is clamped:
    // counter-clockwise gives 30 + 2·30 = 90, and clockwise gives 30 - 2·330 = -630, which also
    // wraps to 90.
    const InterpolateCase cases[] = {
        {350, 10, 0.5, 0, 0, 180},
        {10, 350, 0.5, 0, 180, 0},
        {0, 180, 0.5, 90, 90, 270},    // opposite: the positive way
        {30, 60, 0, 30, 30, 30},
        {30, 60, 2, 90, 90, 30 - 660}, // not clamped
    };
    for (const InterpolateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " to " << c.b << " at " << c.t);
        // Results are compared through distanceTo, so 0 and 360 count as the same angle.
        EXPECT_NEAR(interpolateAngle(deg(c.a), deg(c.b), c.t).distanceTo(deg(c.shorter)).radians(),
                    0.0, 1e-9);
        EXPECT_NEAR(interpolateAngleCounterClockwise(deg(c.a), deg(c.b), c.t)
                        .distanceTo(deg(c.ccw)).radians(), 0.0, 1e-9);
        EXPECT_NEAR(interpolateAngleClockwise(deg(c.a), deg(c.b), c.t)
                        .distanceTo(deg(c.cw)).radians(), 0.0, 1e-9);
    }
    EXPECT_NEAR(interpolateAngle(deg(30), deg(60), 1.0).toDegrees(), 60.0, 1e-9);
}

TEST(AngleDelta, NeverNormalises)
{
    // The delta keeps -3π, and only converting it to an Angle wraps it, so -3π and 5π both become
    // π.
    AngleDelta d(-3 * PI);
    EXPECT_EQ(d.radians(), -3 * PI);
    EXPECT_EQ((d + AngleDelta(8 * PI)).radians(), 5 * PI);
    EXPECT_NEAR(Angle(d).radians(), PI, EPS);
    EXPECT_NEAR(Angle(AngleDelta(5 * PI)).radians(), PI, EPS);
    EXPECT_EQ(d.abs().radians(), 3 * PI);
    EXPECT_EQ(d.negated().radians(), 3 * PI);
    // The ratio is 2 / -4 = -0.5, sign kept.
    EXPECT_EQ(AngleDelta(2.0).ratio(AngleDelta(-4.0)), -0.5);
    EXPECT_NEAR(AngleDelta::fromDegrees(-720).toDegrees(), -720.0, 1e-9);
    AngleDelta sum(1.0);
    // Adding a 90-degree Angle to a delta adds π/2 radians to its value.
    sum += deg(90);
    EXPECT_EQ(sum.radians(), 1.0 + PI / 2);
}

TEST(AngleText, WritesDegreesWithTheUnitLetter)
{
    // The degree value written is the normalised one, so -90 is written as 270, and it carries no
    // trailing zeros, as in 12.5.
    EXPECT_EQ(written(Angle(PI / 2)), "d90");
    EXPECT_EQ(written(deg(-90)), "d270");
    EXPECT_EQ(written(deg(45)), "d45");
    EXPECT_EQ(written(deg(12.5)), "d12.5");
    EXPECT_EQ(written(Angle()), "d0");
}

struct AngleReadCase {
    const char* input;
    bool ok;
    double degrees;   // expected, or the untouched previous 42 degrees
    const char* rest;  // what is left unread (checked when ok)
};

// Lets gtest name each parameter by its input text in failure messages.
void PrintTo(const AngleReadCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class AngleReadTest : public ::testing::TestWithParam<AngleReadCase> {};

TEST_P(AngleReadTest, ReadsEveryUnit)
{
    const AngleReadCase& c = GetParam();
    std::istringstream in(c.input);
    // The start value is 42 degrees, so a case that fails or changes nothing must still read 42.
    Angle a = deg(42);
    readAngle(in, a);
    EXPECT_EQ(!in.fail(), c.ok);
    EXPECT_NEAR(a.toDegrees(), c.degrees, 1e-9);
    if (c.ok) {
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(rest, c.rest);
    }
}

// Leading spaces are skipped, and the text after the angle, its leading space included, stays
// unread. d720 wraps to 0 and v(0,0) gives 0. An unknown letter such as x is consumed without
// failing and without changing the angle. A bad number, a cut-off vector and empty text all fail
// and leave 42.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleReadTest,
    ::testing::Values(AngleReadCase{"d90", true, 90, ""},
                      AngleReadCase{"  d-90 next", true, 270, " next"},
                      AngleReadCase{"d720", true, 0, ""},
                      AngleReadCase{"r3.141592653589793", true, 180, ""},
                      AngleReadCase{"v(0,-2)", true, 270, ""},
                      AngleReadCase{"v(0,0)", true, 0, ""},
                      AngleReadCase{"x5", true, 42, "5"},
                      AngleReadCase{"dx", false, 42, ""},
                      AngleReadCase{"v(1,", false, 42, ""},
                      AngleReadCase{"", false, 42, ""}));

TEST(AngleText, AnyRadianValueIsReadNormalisedAndWrittenInOneForm)
{
    // Found by fuzzing: far out, a read angle was kept outside the turn and
    // written back as negative radians, a second text of the same angle.
    EXPECT_EQ("d213.81541537760953", written(readBack("r-2.551402317320985")));
    // Each input, such as r- followed by thirty-one ones, must read into the turn and be written
    // as text that reads back equal. That text, read and written again, must come out unchanged.
    for (const std::string& input : {"r-" + std::string(31, '1'), std::string("r1e300"), std::string("d-1e300")}) {
        const Angle a = readBack(input);
        EXPECT_GE(a.radians(), 0.0) << input;
        EXPECT_LT(a.radians(), TWO_PI) << input;
        const std::string text = written(a);
        EXPECT_EQ(a, readBack(text)) << text;
        EXPECT_EQ(text, written(readBack(text)));
    }
}

TEST(AngleText, EveryAngleReadsBackEqual)
{
    // Angles made from degrees, from radians and from directions, spread over
    // the whole turn; some of them have no exact degree text at all.
    int radianForms = 0;
    for (int i = -3600; i <= 3600; ++i) {
        // A tenth of a degree, a radian value off the 0.001 grid by 0.0003, and a unit direction
        // at i·0.37 radians, for each of 7201 values of i.
        const Angle samples[] = {deg(i / 10.0), Angle(i * 0.001 + 0.0003),
                                 Angle(Vector2(std::cos(i * 0.37), std::sin(i * 0.37)))};
        for (const Angle& original : samples) {
            std::string text = written(original);
            // Text that starts with r is the radian form, written for an angle whose degree text
            // would not read back equal.
            if (text[0] == 'r')
                ++radianForms;
            std::istringstream in(text);
            Angle back(1.0);
            readAngle(in, back);
            ASSERT_FALSE(in.fail()) << text;
            // Exact equality, not near: the text must keep every bit of the angle.
            ASSERT_EQ(back, original) << text;
        }
    }
    // The fallback is real: without it those angles would come back off by a bit.
    EXPECT_GT(radianForms, 0);
}

}  // namespace
