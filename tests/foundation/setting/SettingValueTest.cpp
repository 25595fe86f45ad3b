/*
 * Tests SettingValue and SettingHandle. A SettingValue built from text parses it once, at
 * construction, into a number flag plus int and double forms, and keeps the text unchanged. One
 * built from a number produces its text by printing it. A SettingHandle wraps a shared
 * SettingValue and is never without one. Its getters that take a default fall back whenever the
 * number flag is off. The parameterised table checks the flag, int and double parsed from each
 * sample text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingValue.h"

using namespace Project::Setting;

namespace {

// One row of the parse table: the text, whether it should count as a number, and its expected int
// and double forms.
struct ParseCase {
    const char* text;
    bool number;
    int32_t intValue;
    double doubleValue;
};

// Lets gtest name a failing parameter by its quoted text instead of dumping the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SettingValueParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SettingValueParseTest, ParsesOnceWhenBuilt) {
    const ParseCase& c = GetParam();
    SettingValue value{std::string(c.text)};
    // Every text counts as set, even the empty one and those that are not numbers.
    EXPECT_TRUE(value.isSet());
    EXPECT_EQ(value.isNumber(), c.number);
    EXPECT_EQ(value.getInt(), c.intValue);
    EXPECT_DOUBLE_EQ(value.getDouble(), c.doubleValue);
    // Parsing never alters the stored text.
    EXPECT_EQ(value.getString(), c.text);
}

const int32_t IntMax = std::numeric_limits<int32_t>::max();
const int32_t IntMin = std::numeric_limits<int32_t>::min();

// A leading number is read and the rest ignored, so 12abc gives 12, and leading spaces are
// skipped. The int of a double is truncated toward zero, so 2.9 gives 2 and -2.9 gives -2.
INSTANTIATE_TEST_SUITE_P(
    Texts, SettingValueParseTest,
    ::testing::Values(ParseCase{"42", true, 42, 42.0},
                      ParseCase{"2.9", true, 2, 2.9},
                      ParseCase{"-2.9", true, -2, -2.9},
                      ParseCase{".5", true, 0, 0.5},
                      ParseCase{"1.5e3", true, 1500, 1500.0},
                      // Only a lower-case 'e' makes a double: the 'E' ends the integer.
                      ParseCase{"1E5", true, 1, 1.0},
                      ParseCase{"12abc", true, 12, 12.0},
                      ParseCase{" 7", true, 7, 7.0},
                      ParseCase{"abc", false, 0, 0.0},
                      ParseCase{"", false, 0, 0.0},
                      ParseCase{"true", false, 0, 0.0},
                      ParseCase{"abc.def", false, 0, 0.0},
                      ParseCase{"-", false, 0, 0.0},
                      // Too large for an int: not a number rather than a wrapped one.
                      ParseCase{"99999999999", false, 0, 0.0},
                      // A double beyond the int range keeps the nearest int.
                      ParseCase{"1e20", true, IntMax, 1e20},
                      ParseCase{"-1e20", true, IntMin, -1e20}));

TEST(SettingValue, BuiltFromNumbersCarryTheirText) {
    SettingValue seven(7);
    EXPECT_TRUE(seven.isSet());
    EXPECT_TRUE(seven.isNumber());
    // An integer is printed as plain decimal text.
    EXPECT_EQ(seven.getString(), "7");
    EXPECT_DOUBLE_EQ(seven.getDouble(), 7.0);

    SettingValue half(0.5);
    EXPECT_TRUE(half.isNumber());
    EXPECT_EQ(half.getString(), "0.5");
    EXPECT_EQ(half.getInt(), 0);

    EXPECT_EQ(SettingValue(-3.7).getInt(), -3);
    // A double prints with six significant digits, so 1234567.0 becomes 1.23457e+06. Its int is
    // truncated toward zero, so -3.7 gives -3, and a NaN gives 0.
    EXPECT_EQ(SettingValue(1234567.0).getString(), "1.23457e+06");
    EXPECT_EQ(SettingValue(std::numeric_limits<double>::quiet_NaN()).getInt(), 0);
}

TEST(SettingValue, UnsetValueDiffersFromAnEmptyText) {
    SettingValue unset;
    EXPECT_FALSE(unset.isSet());
    EXPECT_FALSE(unset.isNumber());
    EXPECT_EQ(unset.getInt(), 0);
    EXPECT_EQ(unset.getDouble(), 0.0);
    EXPECT_EQ(unset.getString(), "");

    // An empty text is set but not a number, which is what distinguishes it from the
    // default-constructed value above.
    SettingValue empty{std::string()};
    EXPECT_TRUE(empty.isSet());
    EXPECT_FALSE(empty.isNumber());
}

TEST(SettingValue, AssignmentOverwritesEveryField) {
    SettingValue value{std::string("12")};
    // Assigning an unset value clears the flag, the number and the text left over from 12.
    value = SettingValue();
    EXPECT_FALSE(value.isSet());
    EXPECT_FALSE(value.isNumber());
    EXPECT_EQ(value.getInt(), 0);
    EXPECT_EQ(value.getString(), "");
}

TEST(SettingHandle, GettersWithDefaultsLookAtTheNumberFlag) {
    SettingHandle minusOne{SettingValue(std::string("-1"))};
    SettingHandle zero{SettingValue(std::string("0"))};
    SettingHandle text{SettingValue(std::string("abc"))};
    SettingHandle truncated{SettingValue(std::string("2.9"))};

    // getNonNegativeIntOr returns the default both for non-numbers and for negatives. Zero counts
    // as non-negative and is returned as is.
    EXPECT_EQ(minusOne.getNonNegativeIntOr(3), 3);
    EXPECT_EQ(zero.getNonNegativeIntOr(3), 0);
    EXPECT_EQ(text.getNonNegativeIntOr(3), 3);

    // getIntOr checks only the number flag, so 2.9 yields its truncated int 2 rather than the
    // default.
    EXPECT_EQ(truncated.getIntOr(5), 2);
    EXPECT_EQ(text.getIntOr(5), 5);
    EXPECT_EQ(minusOne.getIntOr(5), -1);

    // getDoubleOr gives the full parsed double for a number and the default for text that is not a
    // number.
    EXPECT_DOUBLE_EQ(truncated.getDoubleOr(1.5), 2.9);
    EXPECT_DOUBLE_EQ(text.getDoubleOr(1.5), 1.5);
    EXPECT_FLOAT_EQ(truncated.getFloat(), 2.9f);

    // A text that is no number behaves like an absent key for the numbers
    // but keeps its text.
    EXPECT_EQ(text.getInt(), 0);
    EXPECT_EQ(text.getDouble(), 0.0);
    EXPECT_EQ(text.getString(), "abc");
}

TEST(SettingHandle, BooleansAreOneAndZero) {
    // getBool is true only for a number whose int is non-zero. So -2 is true, 0.5 truncates to 0
    // and is false, and the text true is not a number at all.
    EXPECT_TRUE(SettingHandle(SettingValue(std::string("1"))).getBool());
    EXPECT_TRUE(SettingHandle(SettingValue(std::string("-2"))).getBool());
    EXPECT_FALSE(SettingHandle(SettingValue(std::string("0"))).getBool());
    EXPECT_FALSE(SettingHandle(SettingValue(std::string("true"))).getBool());
    EXPECT_FALSE(SettingHandle(SettingValue(std::string("0.5"))).getBool());
    // A default-constructed handle reads false.
    EXPECT_FALSE(SettingHandle().getBool());
}

TEST(SettingHandle, NeverEmptyAndCopiesShareTheValue) {
    SettingHandle fromNothing;
    // Even a null shared pointer gives a handle with its own unset value, as the loop's getValue
    // check confirms.
    SettingHandle fromEmptyReference{std::shared_ptr<SettingValue>()};
    for (const SettingHandle* handle : {&fromNothing, &fromEmptyReference}) {
        EXPECT_FALSE(handle->isSet());
        EXPECT_FALSE(handle->isNumber());
        EXPECT_EQ(handle->getIntOr(9), 9);
        EXPECT_EQ(handle->getString(), "");
        ASSERT_NE(handle->getValue(), nullptr);
    }

    auto stored = std::make_shared<SettingValue>(std::string("1"));
    SettingHandle first(stored);
    // Copying a handle copies the pointer, not the value, so a write through the shared pointer
    // reaches both handles.
    SettingHandle copy = first;
    *stored = SettingValue(std::string("5"));
    EXPECT_EQ(first.getInt(), 5);
    EXPECT_EQ(copy.getInt(), 5);
    // The copy points at the very object that was passed in.
    EXPECT_EQ(copy.getValue().get(), stored.get());

    // Built from a value, a handle holds a copy connected to nothing.
    SettingValue original(3);
    SettingHandle detached(original);
    original = SettingValue(4);
    EXPECT_EQ(detached.getInt(), 3);
}

}  // namespace
