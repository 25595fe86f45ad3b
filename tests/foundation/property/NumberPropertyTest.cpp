/*
 * Tests the integer, double and time properties: how limits given as type data or set later clamp
 * values, how those limits are written back as type data, how value text is formatted, and how a
 * failed read keeps the old value. Type data is a bracketed table of min: and max: keys; only
 * limits that differ from the defaults appear in it, in key byte order, max before min.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/property/DoubleProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/TimeProperty.h"
#include "foundation/timing/Time.h"

using namespace Project::Property;
using Project::Timing::Time;

namespace {

// Writes the property with an empty base directory and returns the text.
std::string written(const Property& property) {
    std::ostringstream out;
    property.write(out, std::string());
    return out.str();
}

// Reads text into the property; true when the stream is still good.
bool parse(Property& property, const std::string& text) {
    std::istringstream in(text);
    return static_cast<bool>(property.read(in, std::string()));
}

// Clamping applies at construction, when a limit moves and on every later set or read: 15 becomes
// 10 under max 10, raising the minimum to 12 pulls the value up to 12, and -3 is then held at 12.
TEST(IntProperty, TypeDataLimitsClampEveryValue) {
    IntProperty count("Count", "< min: 0 max: 10 >", 15);
    EXPECT_EQ(10, count.getValue());
    count.setMinimum(12);
    EXPECT_EQ(12, count.getValue());
    count.setValue(-3);
    EXPECT_EQ(12, count.getValue());

    // Without type data, -40 parses unchanged; once max is 5, a parsed 99 is stored as 5 while the
    // read still succeeds.
    IntProperty free("Free", 7);
    free.setMaximum(5);
    EXPECT_EQ(5, free.getValue());
    ASSERT_TRUE(parse(free, "-40"));
    EXPECT_EQ(-40, free.getValue());
    ASSERT_TRUE(parse(free, "99"));
    EXPECT_EQ(5, free.getValue());
}

// Both constructors, with no type data or an empty string, give empty type data; each limit moved
// from its default adds its own key.
TEST(IntProperty, TypeDataNamesOnlyLimitsThatDifferFromTheDefaults) {
    EXPECT_EQ("", IntProperty("a", 1).getTypeData());
    EXPECT_EQ("", IntProperty("a", "", 1).getTypeData());

    IntProperty onlyMax("a", 1);
    onlyMax.setMaximum(5);
    EXPECT_EQ("< max: 5 >", onlyMax.getTypeData());

    IntProperty both("a", 1);
    both.setMinimum(0);
    both.setMaximum(10);
    EXPECT_EQ("< max: 10 min: 0 >", both.getTypeData());
    // The written type data parses back to the same limits, so it round-trips.
    IntProperty reread("b", both.getTypeData(), 4);
    EXPECT_EQ(0, reread.getMinimum());
    EXPECT_EQ(10, reread.getMaximum());
}

// Limits are stored as read even when min exceeds max; the value 5 ends as the minimum 10, not the
// maximum 0.
TEST(IntProperty, LimitsReadFromTypeDataAreKeptEvenTheWrongWayRound) {
    IntProperty odd("a", "< min: 10 max: 0 >", 5);
    EXPECT_EQ(10, odd.getMinimum());
    EXPECT_EQ(0, odd.getMaximum());
    EXPECT_EQ(10, odd.getValue());  // below the minimum: takes the minimum

    // A limit that the table does not name is the default, not the old one.
    IntProperty onlyMin("a", "< min: -3 >", -9);
    // -9 is raised to -3, and the maximum the text does not name is INT_MAX.
    EXPECT_EQ(-3, onlyMin.getValue());
    EXPECT_EQ(INT_MAX, onlyMin.getMaximum());
}

// A word and a number too large for int both fail the read; the value 4 stays rather than being
// clamped to 10.
TEST(IntProperty, ANonNumberFailsTheReadAndKeepsTheValue) {
    IntProperty count("Count", "< min: 0 max: 10 >", 4);
    EXPECT_FALSE(parse(count, "lots"));
    EXPECT_EQ(4, count.getValue());
    EXPECT_FALSE(parse(count, "99999999999"));
    EXPECT_EQ(4, count.getValue());
}

// The clone is checked through dynamic_cast to be an IntProperty and keeps its limits, which show
// up in its type data.
TEST(IntProperty, CloneKeepsNameValueAndLimits) {
    IntProperty original("Count", "< min: 2 max: 8 >", 6);
    std::unique_ptr<Property> copy(original.clone());
    IntProperty* clone = dynamic_cast<IntProperty*>(copy.get());
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ("Count", clone->getName());
    EXPECT_EQ(6, clone->getValue());
    EXPECT_EQ("< max: 8 min: 2 >", clone->getTypeData());
}

// Doubles are written with the stream's own formatting, so its precision applies: six significant
// digits by default, three when set, and exponent form for 1e20.
TEST(DoubleProperty, WritesWithTheStreamFormattingAndClamps) {
    DoubleProperty ratio("Ratio", 1.0 / 3.0);
    EXPECT_EQ("0.333333", written(ratio));
    EXPECT_EQ("0.333333", ratio.getValueText());
    std::ostringstream precise;
    precise.precision(3);
    ratio.write(precise, std::string());
    EXPECT_EQ("0.333", precise.str());
    EXPECT_EQ("1e+20", written(DoubleProperty("Big", 1e20)));

    // 2.0 is clamped to max 1.5 at construction and a parsed -0.25 to min 0; with no limits the
    // minimum is the most negative double and type data is empty.
    DoubleProperty limited("Speed", "< min: 0 max: 1.5 >", 2.0);
    EXPECT_EQ(1.5, limited.getValue());
    ASSERT_TRUE(parse(limited, "-0.25"));
    EXPECT_EQ(0.0, limited.getValue());
    EXPECT_EQ("< max: 1.5 min: 0 >", limited.getTypeData());
    EXPECT_EQ("", DoubleProperty("Free", 2.0).getTypeData());
    EXPECT_EQ(-std::numeric_limits<double>::max(), DoubleProperty("Free", 2.0).getMinimum());
}

// Times are written as m followed by milliseconds; reads accept m milliseconds or s seconds, so
// s2.5 is 2500 ms, negative times are kept, and a non-numeric mX fails, leaving -40.
TEST(TimeProperty, WritesMillisecondsAndReadsEitherUnit) {
    TimeProperty delay("Delay", Time(1500));
    EXPECT_EQ("m1500", written(delay));
    EXPECT_EQ("m1500", delay.getValueText());
    ASSERT_TRUE(parse(delay, "s2.5"));
    EXPECT_EQ(2500, delay.getValue().getMilliseconds());
    ASSERT_TRUE(parse(delay, "m-40"));
    EXPECT_EQ(-40, delay.getValue().getMilliseconds());
    EXPECT_FALSE(parse(delay, "mX"));
    EXPECT_EQ(-40, delay.getValue().getMilliseconds());
}

// Time limits clamp parsed values, m-500 becoming 0 under min m0; a limit given in seconds is
// written back in milliseconds, s2 as m2000, the initial value is clamped to 2000 ms, and a clone
// keeps the limit.
TEST(TimeProperty, LimitsClampParsedTimes) {
    TimeProperty delay("Delay", "< min: m0 >", Time(100));
    ASSERT_TRUE(parse(delay, "m-500"));
    EXPECT_EQ(0, delay.getValue().getMilliseconds());
    EXPECT_EQ("< min: m0 >", delay.getTypeData());
    EXPECT_EQ("", TimeProperty("Free", Time(5)).getTypeData());

    TimeProperty seconds("Span", "< max: s2 >", Time(9.0));
    EXPECT_EQ(2000, seconds.getValue().getMilliseconds());
    EXPECT_EQ("< max: m2000 >", seconds.getTypeData());

    std::unique_ptr<Property> copy(seconds.clone());
    EXPECT_EQ("< max: m2000 >", copy->getTypeData());
}

}  // namespace
