/*
 * Tests Time, a span held both as 32-bit milliseconds and as a double of seconds. Built from
 * seconds, it keeps the seconds as given and derives the milliseconds by adding 0.5 and truncating
 * toward zero, clamped to the int32 range, with NaN giving 0. Sums and differences work on
 * milliseconds with wraparound and re-derive the seconds, while scaling works on the seconds.
 * Comparisons use only the milliseconds. The text form is m with milliseconds, or s with seconds
 * when reading, and a failed stream leaves the value alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "foundation/timing/Time.h"

using Project::Timing::nonNegativeModulo;
using Project::Timing::readTime;
using Project::Timing::Time;
using Project::Timing::timeModulo;

namespace {

// These ends of the millisecond range are used for the clamping, wraparound, modulo and text
// cases.
const std::int32_t maxMs = std::numeric_limits<std::int32_t>::max();
const std::int32_t minMs = std::numeric_limits<std::int32_t>::min();

TEST(Time, MillisecondsDeriveSeconds) {
    // Seconds are the milliseconds divided by 1000, so 1500 gives 1.5 and -40 gives -0.04.
    EXPECT_EQ(Time(1500).getSeconds(), 1.5);
    EXPECT_EQ(Time(-40).getSeconds(), -0.04);
    EXPECT_EQ(Time(17).getSecondsFloat(), 0.017f);
    EXPECT_EQ(Time().getMilliseconds(), 0);
    EXPECT_EQ(Time().getSeconds(), 0.0);
}

struct SecondsCase {
    double seconds;
    std::int32_t milliseconds;
};

class TimeFromSeconds : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(TimeFromSeconds, KeepsTheSecondsAndRoundsTheMilliseconds) {
    const SecondsCase c = GetParam();
    Time built(c.seconds);
    EXPECT_EQ(built.getMilliseconds(), c.milliseconds);
    EXPECT_EQ(built.getSeconds(), c.seconds);  // stored as given, not re-derived

    // Starting from 123 ms shows that setSeconds replaces both fields rather than adding to them.
    Time set(123);
    set.setSeconds(c.seconds);
    EXPECT_EQ(set.getMilliseconds(), c.milliseconds);
    EXPECT_EQ(set.getSeconds(), c.seconds);
}

// Positive rows round half up. For example, 0.0015 s is 1.5 ms; adding 0.5 gives 2.0, so the
// result is 2. Likewise 0.0004 s becomes 0.9 and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeFromSeconds,
    ::testing::Values(SecondsCase{1.25, 1250}, SecondsCase{0.0015, 2}, SecondsCase{0.0005, 1},
                      SecondsCase{0.0004, 0},
                      // truncation of ms + 0.5 toward zero, not rounding away from it
                      SecondsCase{-0.0005, 0}, SecondsCase{-0.001, 0}, SecondsCase{-0.0022, -1}, SecondsCase{-0.0027, -2},
                      // out of the 32-bit range: held at its ends instead of undefined
                      SecondsCase{1e10, maxMs}, SecondsCase{-1e10, minMs},
                      SecondsCase{std::numeric_limits<double>::infinity(), maxMs}));

TEST(Time, NotANumberOfSecondsGivesZeroMilliseconds) {
    Time t(std::nan(""));
    EXPECT_EQ(t.getMilliseconds(), 0);
    EXPECT_TRUE(std::isnan(t.getSeconds()));
    // Dividing 17 ms by zero makes the seconds infinite, and infinity clamps to the largest
    // millisecond value.
    EXPECT_EQ((Time(17) / 0.0).getMilliseconds(), maxMs);
}

TEST(Time, SumsAreExactInMilliseconds) {
    EXPECT_EQ((Time(999) + Time(2)).getMilliseconds(), 1001);
    EXPECT_EQ((Time(999) - Time(2)).getMilliseconds(), 997);

    Time total;
    for (int i = 0; i < 1000; ++i) {
        total += Time(1);
    }
    // A thousand 1 ms steps give exactly 1000 ms and exactly 1.0 s. The seconds come from the
    // integer sum rather than from a running total of doubles.
    EXPECT_EQ(total.getMilliseconds(), 1000);
    EXPECT_EQ(total.getSeconds(), 1.0);

    // In-place arithmetic re-derives the seconds from the milliseconds.
    Time fine(0.0015);
    // Even adding zero re-derives the seconds. The 0.0015 s kept as given becomes 2 ms, so the
    // seconds become 0.002.
    fine += Time(0);
    EXPECT_EQ(fine.getSeconds(), 0.002);
    fine -= Time(5);
    EXPECT_EQ(fine.getMilliseconds(), -3);
    EXPECT_EQ(fine.getSeconds(), -0.003);
}

TEST(Time, MillisecondArithmeticWrapsInsteadOfOverflowing) {
    // The ends wrap into each other. For the 30 ms case, going from maxMs - 19 to minMs + 10 takes
    // 19 steps up to maxMs, 1 step to wrap, and 10 more.
    EXPECT_EQ((Time(maxMs) + Time(1)).getMilliseconds(), minMs);
    EXPECT_EQ((Time(minMs) - Time(1)).getMilliseconds(), maxMs);
    // Two clock readings either side of the wrap are still 30 ms apart.
    EXPECT_EQ((Time(minMs + 10) - Time(maxMs - 19)).getMilliseconds(), 30);
    Time t(maxMs);
    t += Time(2);
    // The in-place form wraps the same way: maxMs plus 2 lands one past minMs.
    EXPECT_EQ(t.getMilliseconds(), minMs + 1);
}

TEST(Time, ScalingWorksOnSeconds) {
    const Time half = Time(17) * 0.5;
    EXPECT_EQ(half.getSeconds(), 0.017 * 0.5);
    // Scaling multiplies the seconds to 0.0085 s, which rounds to 9 ms rather than an integer
    // halving of 17 to 8.
    EXPECT_EQ(half.getMilliseconds(), 9);

    const Time divided = Time(17) / 2.0;
    EXPECT_EQ(divided.getSeconds(), 0.017 / 2.0);
    EXPECT_EQ(divided.getMilliseconds(), 9);

    Time scaled(17);
    scaled *= 0.5;
    EXPECT_EQ(scaled.getSeconds(), 0.017 * 0.5);
    EXPECT_EQ(scaled.getMilliseconds(), 9);

    // Fractions of a millisecond survive a chain of scalings.
    EXPECT_EQ((Time(1) * 0.25 * 4.0).getMilliseconds(), 1);
    EXPECT_EQ(Time(500).ratioTo(Time(2000)), 0.25);
    // ratioTo divides the seconds, so 0.0015 s against 0.003 s gives 0.5 even though the two hold
    // 2 ms and 3 ms.
    EXPECT_EQ(Time(0.0015).ratioTo(Time(0.003)), 0.5);
}

TEST(Time, SignAndComparisons) {
    EXPECT_EQ(Time(-20).abs().getMilliseconds(), 20);
    EXPECT_EQ(Time(20).abs().getMilliseconds(), 20);
    EXPECT_EQ(Time(20).negated().getMilliseconds(), -20);
    // negated flips the sign of both the milliseconds and the seconds.
    EXPECT_EQ(Time(20).negated().getSeconds(), -0.02);

    EXPECT_TRUE(Time(-1) < Time(0));
    EXPECT_FALSE(Time(5) < Time(5));
    EXPECT_TRUE(Time(5) <= Time(5));
    EXPECT_TRUE(Time(5) >= Time(5));
    EXPECT_TRUE(Time(6) > Time(5));
    EXPECT_FALSE(Time(-6) > Time(5));
    // Compared on milliseconds: 1.4 ms and 1.0 ms are both 1 ms.
    EXPECT_TRUE(Time(0.0014) <= Time(0.001));
    EXPECT_FALSE(Time(0.0014) > Time(0.001));
}

// One modulo row: the dividend, the period, and the expected result.
struct ModuloCase {
    std::int32_t a;
    std::int32_t b;
    std::int32_t expected;
};

class NonNegativeModulo : public ::testing::TestWithParam<ModuloCase> {};

TEST_P(NonNegativeModulo, LandsInZeroToPeriod) {
    const ModuloCase c = GetParam();
    EXPECT_EQ(nonNegativeModulo(c.a, c.b), c.expected);
    // The integer function and timeModulo on Time must agree on every row.
    EXPECT_EQ(timeModulo(Time(c.a), Time(c.b)).getMilliseconds(), c.expected);
}

// For minMs, C++ % gives -648, and adding the period 1000 gives 352; maxMs gives 647 directly. A
// period of 0 or below yields 0 in these rows.
INSTANTIATE_TEST_SUITE_P(
    Table, NonNegativeModulo,
    ::testing::Values(ModuloCase{-5, 3, 1}, ModuloCase{-6, 3, 0}, ModuloCase{7, 3, 1},
                      ModuloCase{0, 3, 0}, ModuloCase{-250, 1000, 750},
                      ModuloCase{2500, 1000, 500}, ModuloCase{-1000, 1000, 0},
                      ModuloCase{minMs, 1000, 352}, ModuloCase{maxMs, 1000, 647},
                      // a period without a range
                      ModuloCase{5, 0, 0}, ModuloCase{-5, -3, 0}));

TEST(TimeText, PrintsMillisecondsAfterTheLetterM) {
    const struct {
        Time time;
        const char* text;
    } cases[] = {{Time(1500), "m1500"}, {Time(-40), "m-40"}, {Time(0), "m0"},
                 {Time(0.0015), "m2"}, {Time(maxMs), "m2147483647"}};
    for (const auto& c : cases) {
        std::ostringstream printed;
        c.time.print(printed);
        // Printing uses only the milliseconds, so 0.0015 s prints as m2, and print and operator<<
        // must produce the same text.
        EXPECT_EQ(printed.str(), c.text);
        std::ostringstream streamed;
        streamed << c.time;
        EXPECT_EQ(streamed.str(), c.text);
    }
}

// One readTime row: the input, whether the stream stays usable, the expected fields, and the next
// word left in the stream.
struct ReadCase {
    const char* text;
    bool streamGood;         // the stream has not failed after the read
    std::int32_t milliseconds;
    double seconds;
    const char* rest;        // what a following word read finds
};

class TimeRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TimeRead, ReadsTheTextForm) {
    const ReadCase c = GetParam();
    std::istringstream in(c.text);
    Time t(77);  // the unchanged value
    readTime(in, t);
    EXPECT_EQ(!in.fail(), c.streamGood) << c.text;
    EXPECT_EQ(t.getMilliseconds(), c.milliseconds) << c.text;
    EXPECT_EQ(t.getSeconds(), c.seconds) << c.text;
    // The leftover word is checked only after a successful read, because a failed stream yields
    // nothing more.
    if (c.streamGood) {
        std::string rest;
        in >> rest;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

// s is read the same way as the seconds constructor: s-0.0027 gives -2 ms and s1e10 clamps. An m
// number outside the int range fails the stream rather than wrapping.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeRead,
    ::testing::Values(ReadCase{"m1500 next", true, 1500, 1.5, "next"},
                      ReadCase{"s1.5 next", true, 1500, 1.5, "next"},
                      ReadCase{"s0.0015", true, 2, 0.0015, ""},
                      ReadCase{"m-40", true, -40, -0.04, ""},
                      ReadCase{" \n\tm7", true, 7, 0.007, ""},
                      ReadCase{"s-0.0027", true, -2, -0.0027, ""},
                      ReadCase{"s1e10", true, maxMs, 1e10, ""},
                      // another letter is consumed and leaves the stream usable
                      ReadCase{"x5", true, 77, 0.077, "5"},
                      ReadCase{"M5", true, 77, 0.077, "5"},
                      // a letter without its number fails the stream
                      ReadCase{"mabc", false, 77, 0.077, ""},
                      ReadCase{"s", false, 77, 0.077, ""},
                      ReadCase{"m", false, 77, 0.077, ""},
                      ReadCase{"m99999999999", false, 77, 0.077, ""},
                      ReadCase{"", false, 77, 0.077, ""}));

TEST(TimeText, FailedStreamIsLeftAlone) {
    std::istringstream in("m5");
    // With failbit already set, operator>> must leave t untouched.
    in.setstate(std::ios::failbit);
    Time t(77);
    in >> t;
    EXPECT_EQ(t.getMilliseconds(), 77);
}

TEST(TimeText, PrintedTimesReadBack) {
    // Each value, both range ends included, prints and reads back to the same milliseconds.
    // Reading the m form sets the seconds to ms / 1000.
    for (std::int32_t ms : {0, 1, -1, 1500, -40, maxMs, minMs}) {
        std::stringstream text;
        text << Time(ms) << ' ' << Time(ms);
        Time first;
        Time second;
        text >> first >> second;
        ASSERT_FALSE(text.fail()) << ms;
        EXPECT_EQ(first.getMilliseconds(), ms);
        EXPECT_EQ(second.getMilliseconds(), ms);
        EXPECT_EQ(second.getSeconds(), ms / 1000.0);
    }
}

}  // namespace
