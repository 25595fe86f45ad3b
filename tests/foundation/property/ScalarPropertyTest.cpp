/*
 * Checks how each scalar property writes, shows and reads its value, and how equals and assign
 * behave between scalar types. The written and parse helpers run a property's write and read
 * through string streams, with an optional base path for filenames. A table of conversions then
 * fixes, for each target and source pair, the equality answer, whether assign succeeds, and the
 * value text left afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "foundation/math/Angle.h"
#include "foundation/property/AngleProperty.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/EnumProperty.h"
#include "foundation/property/FilenameProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/StringProperty.h"
#include "foundation/property/TimeProperty.h"
#include "foundation/timing/Time.h"

using namespace Project::Property;
using Project::Timing::Time;

namespace {

// The base is passed to write unchanged; only filenames use it to shorten paths.
std::string written(const Property& property, const std::string& base = std::string()) {
    std::ostringstream out;
    property.write(out, base);
    return out.str();
}

// The result is the stream's state after read, so a failed parse shows up as false.
bool parse(Property& property, const std::string& text, const std::string& base = std::string()) {
    std::istringstream in(text);
    return static_cast<bool>(property.read(in, base));
}

// Bool writes 1 or 0 but shows true or false as its value text.
TEST(BoolProperty, WritesDigitsShowsWordsAndReadsOnlyDigits) {
    BoolProperty flag("Flag", true);
    EXPECT_EQ("1", written(flag));
    EXPECT_EQ("true", flag.getValueText());
    ASSERT_TRUE(parse(flag, "0"));
    EXPECT_FALSE(flag.getValue());
    EXPECT_EQ("false", flag.getValueText());

    // Only the digits 0 and 1 are read; "true", "2", "-1" and "yes" each fail and leave the value
    // at true.
    for (const char* bad : {"true", "2", "-1", "yes"}) {
        BoolProperty kept("Flag", true);
        EXPECT_FALSE(parse(kept, bad)) << bad;
        EXPECT_TRUE(kept.getValue()) << bad;
    }
    EXPECT_EQ("", flag.getTypeData());
}

TEST(EnumProperty, ChoosesByIndexOrTextAndKeepsItsChoiceOtherwise) {
    // Choices are split on any whitespace, so the double space and tab disappear from the
    // typedata.
    EnumProperty side("Side", "left  center\tright", 0);
    EXPECT_EQ("left", side.getValueText());
    EXPECT_EQ("left center right", side.getTypeData());
    ASSERT_TRUE(parse(side, "{center}"));
    EXPECT_EQ(1u, side.getIndex());
    // Reading text that names no choice still succeeds but keeps index 1.
    ASSERT_TRUE(parse(side, "up"));
    EXPECT_EQ(1u, side.getIndex());
    // Index 3 is out of range for three choices, so the choice stays "center".
    side.setIndex(3);
    EXPECT_EQ("center", side.getChoice());
    side.setIndex(2);
    EXPECT_EQ("right", written(side));

    // A starting index past the last choice falls back to 0.
    EXPECT_EQ(0u, EnumProperty("Side", "a b", 7).getIndex());
    EnumProperty repeated("Mode", "x y x", 0);
    // With a repeated choice, setChoice picks the last match, index 2.
    repeated.setChoice("x");
    EXPECT_EQ(2u, repeated.getIndex());

    // The clone keeps both the chosen value and the choice list.
    std::unique_ptr<Property> copy(side.clone());
    EXPECT_EQ("right", copy->getValueText());
    EXPECT_EQ("left center right", copy->getTypeData());
}

TEST(EnumProperty, WithoutChoicesWritesATextThatReadsBack) {
    // With no choices the choice is empty and is written as "{}", which reads back without
    // failing.
    EnumProperty empty("Nothing", "", 0);
    EXPECT_EQ("", empty.getChoice());
    EXPECT_EQ("{}", written(empty));
    EXPECT_TRUE(parse(empty, written(empty)));
    EXPECT_EQ("", empty.getTypeData());
}

TEST(StringProperty, SingleLineTextsLoseTheirLineFeeds) {
    // The singleLine marker is matched without regard to case, and setting it removes line feeds
    // from the value, here "two\nlines" becoming "twolines".
    StringProperty line("Title", "SINGLELINE", "two\nlines");
    EXPECT_EQ("twolines", line.getValue());
    EXPECT_EQ("singleLine", line.getTypeData());

    StringProperty text("Text", "two\nlines");
    EXPECT_EQ("", text.getTypeData());
    text.setSingleLine(StringProperty::singleLine);
    EXPECT_EQ("twolines", text.getValue());

    // "singleLines" is not the marker, so the line feed is kept.
    StringProperty other("Text", "singleLines", "a\nb");
    EXPECT_EQ("a\nb", other.getValue());

    std::unique_ptr<Property> copy(line.clone());
    EXPECT_EQ("singleLine", copy->getTypeData());
}

TEST(StringProperty, WritesABracedStringThatReadsBackWhole) {
    // The value mixes braces, a tab, a backslash and a line feed so the braced written form must
    // carry all of them back intact.
    StringProperty text("Text", "a {b}\tc\\d\ne");
    std::string form = written(text);
    EXPECT_EQ('{', form.front());
    StringProperty back("Text", "");
    ASSERT_TRUE(parse(back, form));
    EXPECT_EQ(text.getValue(), back.getValue());
    // Unbraced input reads only up to the first whitespace, giving "word".
    ASSERT_TRUE(parse(back, "word rest"));
    EXPECT_EQ("word", back.getValue());
    // Empty input fails and leaves the previous value.
    EXPECT_FALSE(parse(back, ""));
    EXPECT_EQ("word", back.getValue());
}

TEST(FilenameProperty, DropsForbiddenCharactersAndWritesRelativeToTheBase) {
    // Quotes, ?, !, angle brackets, parentheses, apostrophes, tabs and line feeds are dropped from
    // filenames.
    EXPECT_EQ("a1.png", FilenameProperty("File", "a(1).png").getFilename());
    EXPECT_EQ("ab.png", FilenameProperty("File", "a\"?!<>()'\t\nb.png").getFilename());

    FilenameProperty image("File", "data/img/x.png");
    // A name under the base is written without the base prefix; otherwise it is written whole,
    // always in braces.
    EXPECT_EQ("{img/x.png}", written(image, "data/"));
    EXPECT_EQ("{data/img/x.png}", written(image, "other/"));
    EXPECT_EQ("data/img/x.png", image.getValueText());

    FilenameProperty read("File", "");
    // Reading puts the base back in front of the name.
    ASSERT_TRUE(parse(read, "{img/x.png}", "data/"));
    EXPECT_EQ("data/img/x.png", read.getFilename());
    // A base without a trailing slash gets one, and the read name is filtered too, so "data" and
    // "y(2).png" give "data/y2.png".
    ASSERT_TRUE(parse(read, "y(2).png", "data"));
    EXPECT_EQ("data/y2.png", read.getFilename());
    ASSERT_TRUE(parse(read, "{plain.png}"));
    EXPECT_EQ("plain.png", read.getFilename());
}

// The conversions between the scalar types: what equals says and what
// assign leaves in the target.
struct Conversion {
    const char* label;
    std::function<Property*()> target;
    std::function<Property*()> source;
    bool equal;
    bool assigned;
    const char* valueAfter;  // the target's value text after assign
};

Property* intOf(int v) { return new IntProperty("i", v); }
Property* doubleOf(double v) { return new DoubleProperty("d", v); }
Property* boolOf(bool v) { return new BoolProperty("b", v); }
Property* enumAt(unsigned int i) { return new EnumProperty("e", "zero one two", i); }
Property* stringOf(const char* v) { return new StringProperty("s", v); }
Property* fileOf(const char* v) { return new FilenameProperty("f", v); }
Property* timeOf(int ms) { return new TimeProperty("t", Time(ms)); }
Property* angleOf(double degrees) {
    return new AngleProperty("a", Project::Math::Angle::fromDegrees(degrees));
}

// Numbers count as true only above zero: int -5 equals bool false, while 0.5 and 0.1 equal true. A
// double is cut toward zero when assigned to an int (-2.7 gives -2), and 1e300 is clamped to
// 2147483647. An int is taken as milliseconds and a double as seconds when assigned to a time, so
// 250 and 0.25 both give m250. Some conversions go one way only: an int takes an enum's index, but
// an enum refuses an int. An enum assigned text it does not list reports success yet keeps its
// choice, and a filename filters text it takes from a string.
TEST(ScalarConversions, EqualsAndAssignFollowTheTypeTable) {
    const Conversion cases[] = {
        {"int=int", [] { return intOf(3); }, [] { return intOf(3); }, true, true, "3"},
        {"int=double", [] { return intOf(3); }, [] { return doubleOf(-2.7); }, false, true, "-2"},
        {"int=double eq", [] { return intOf(3); }, [] { return doubleOf(3.0); }, true, true, "3"},
        {"int=huge double", [] { return intOf(3); }, [] { return doubleOf(1e300); }, false, true,
         "2147483647"},
        {"int=bool", [] { return intOf(0); }, [] { return boolOf(true); }, false, true, "1"},
        {"int=bool eq", [] { return intOf(-5); }, [] { return boolOf(false); }, true, true, "0"},
        {"int=enum", [] { return intOf(2); }, [] { return enumAt(2); }, true, true, "2"},
        {"int=string", [] { return intOf(2); }, [] { return stringOf("2"); }, false, false, "2"},
        {"int=time", [] { return intOf(2); }, [] { return timeOf(2); }, false, false, "2"},
        {"double=int", [] { return doubleOf(4.0); }, [] { return intOf(4); }, true, true, "4"},
        {"double=bool", [] { return doubleOf(0.5); }, [] { return boolOf(true); }, true, true, "1"},
        {"double=enum", [] { return doubleOf(0.5); }, [] { return enumAt(1); }, false, true, "1"},
        {"double=time", [] { return doubleOf(0.5); }, [] { return timeOf(500); }, false, false,
         "0.5"},
        {"time=int", [] { return timeOf(5); }, [] { return intOf(250); }, false, true, "m250"},
        {"time=double", [] { return timeOf(1500); }, [] { return doubleOf(1.5); }, true, true,
         "m1500"},
        {"time=double set", [] { return timeOf(0); }, [] { return doubleOf(0.25); }, false, true,
         "m250"},
        {"time=time", [] { return timeOf(7); }, [] { return timeOf(7); }, true, true, "m7"},
        {"time=bool", [] { return timeOf(7); }, [] { return boolOf(true); }, false, false, "m7"},
        {"bool=int", [] { return boolOf(false); }, [] { return intOf(3); }, false, true, "true"},
        {"bool=neg int", [] { return boolOf(false); }, [] { return intOf(-3); }, true, true,
         "false"},
        {"bool=double", [] { return boolOf(true); }, [] { return doubleOf(0.1); }, true, true,
         "true"},
        {"bool=enum", [] { return boolOf(true); }, [] { return enumAt(0); }, false, true, "false"},
        {"bool=string", [] { return boolOf(true); }, [] { return stringOf("1"); }, false, false,
         "true"},
        {"enum=enum", [] { return enumAt(0); },
         [] { return new EnumProperty("x", "two one", 1); }, false, true, "one"},
        {"enum=string", [] { return enumAt(0); }, [] { return stringOf("two"); }, false, true,
         "two"},
        {"enum=unknown string", [] { return enumAt(1); }, [] { return stringOf("ten"); }, false,
         true, "one"},
        {"enum=string eq", [] { return enumAt(1); }, [] { return stringOf("one"); }, true, true,
         "one"},
        {"enum=int", [] { return enumAt(1); }, [] { return intOf(2); }, false, false, "one"},
        {"enum=file", [] { return enumAt(1); }, [] { return fileOf("one"); }, false, false, "one"},
        {"string=enum", [] { return stringOf("x"); }, [] { return enumAt(2); }, false, true, "two"},
        {"string=file", [] { return stringOf("a.png"); }, [] { return fileOf("a.png"); }, true,
         true, "a.png"},
        {"string=int", [] { return stringOf("3"); }, [] { return intOf(3); }, false, false, "3"},
        {"file=enum", [] { return fileOf("x"); }, [] { return enumAt(1); }, false, true, "one"},
        {"file=string", [] { return fileOf("x"); }, [] { return stringOf("b(1).png"); }, false,
         true, "b1.png"},
        {"file=string eq", [] { return fileOf("x"); }, [] { return stringOf("x"); }, true, true,
         "x"},
        {"file=file", [] { return fileOf("x"); }, [] { return fileOf("y"); }, false, true, "y"},
        {"file=bool", [] { return fileOf("x"); }, [] { return boolOf(true); }, false, false, "x"},
        {"int=angle", [] { return intOf(2); }, [] { return angleOf(2); }, false, false, "2"},
        {"string=angle", [] { return stringOf("d2"); }, [] { return angleOf(2); }, false, false,
         "d2"},
    };
    for (const Conversion& c : cases) {
        // The unique pointers take ownership of the raw pointers the factories return.
        std::unique_ptr<Property> target(c.target());
        std::unique_ptr<Property> source(c.source());
        // The check order matters: equals runs before assign changes the target.
        EXPECT_EQ(c.equal, target->equals(*source)) << c.label;
        EXPECT_EQ(c.assigned, target->assign(*source)) << c.label;
        EXPECT_EQ(c.valueAfter, target->getValueText()) << c.label;
    }
}

// Where one type defers to the other's equals, both sides must agree.
TEST(ScalarConversions, DeferredEqualityAgreesFromEitherSide) {
    typedef std::function<Property*()> Make;
    // Each pair mixes two types that compare across types, with some pairs equal and some not.
    const std::pair<Make, Make> pairs[] = {
        {[] { return intOf(1); }, [] { return doubleOf(1.0); }},
        {[] { return intOf(1); }, [] { return doubleOf(1.5); }},
        {[] { return intOf(2); }, [] { return boolOf(true); }},
        {[] { return intOf(0); }, [] { return boolOf(true); }},
        {[] { return doubleOf(0.5); }, [] { return boolOf(true); }},
        {[] { return doubleOf(-0.5); }, [] { return boolOf(true); }},
        {[] { return enumAt(1); }, [] { return stringOf("one"); }},
        {[] { return enumAt(1); }, [] { return stringOf("two"); }},
        {[] { return fileOf("one"); }, [] { return stringOf("one"); }},
        {[] { return fileOf("one"); }, [] { return stringOf("On"); }},
    };
    for (const auto& pair : pairs) {
        std::unique_ptr<Property> a(pair.first());
        std::unique_ptr<Property> b(pair.second());
        // Both directions must give the same answer, whichever it is.
        EXPECT_EQ(a->equals(*b), b->equals(*a)) << a->getValueText() << " / " << b->getValueText();
    }
}

TEST(ScalarConversions, AssignKeepsTheTargetsLimits) {
    // Limits given in the typedata also apply to values taken through assign: 42.9 is clamped to
    // 10 and -8 to 0.
    IntProperty count("Count", "< min: 0 max: 10 >", 5);
    EXPECT_TRUE(count.assign(DoubleProperty("d", 42.9)));
    EXPECT_EQ(10, count.getValue());
    EXPECT_TRUE(count.assign(IntProperty("i", -8)));
    EXPECT_EQ(0, count.getValue());
}

}  // namespace
