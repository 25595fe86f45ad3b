/*
 * Checks the text forms of single colour properties and two-colour packs: how they write, which
 * input forms they read back, how a pack nests inside a property table, and how compare, assign
 * and clone treat other property kinds. Each test builds properties directly, then goes through
 * the written and parse helpers, which call the stream write and read methods with an empty base
 * directory. A failed read is expected to leave the previous value in place, so tests check values
 * after both successful and failed parses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/Vector2.h"
#include "foundation/property/ColorPackProperty.h"
#include "foundation/property/ColorPackText.h"
#include "foundation/property/ColorProperty.h"
#include "foundation/property/IntProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/Vector2Property.h"

using namespace Project::Property;
using Project::OpenGL::Color;
using Project::OpenGL::ColorPack;

namespace {

// Renders a property with its own write method, with an empty base directory, so tests can compare
// the exact text.
std::string written(const Property& property) {
    std::ostringstream out;
    property.write(out, std::string());
    return out.str();
}

// Feeds text to the property's read method and reports whether the stream stayed good; the tests
// check separately that a failed read keeps the old value.
bool parse(Property& property, const std::string& text) {
    std::istringstream in(text);
    return static_cast<bool>(property.read(in, std::string()));
}

// Builds a pack whose main colour comes from the constructor and whose glow factor is then set by
// index, so tests can vary both written colours independently.
ColorPack packOf(const Color& main, const Color& glow) {
    ColorPack pack(main);
    pack.setColor(ColorPack::glowFactorIndex, glow);
    return pack;
}

// A fresh colour property starts opaque white and writes #rrggbbaa hex with alpha last; reading
// also accepts float (f) and integer (i) component lists and six-digit hex.
TEST(ColorProperty, WritesHexAndReadsEveryForm) {
    ColorProperty tint("Tint");
    EXPECT_TRUE(tint.getValue().isOpaqueWhite());
    tint.setValue(Color(Color::red, 1));
    EXPECT_EQ("#ff0000ff", written(tint));
    EXPECT_EQ("#ff0000ff", tint.getValueText());
    EXPECT_EQ(colorType, tint.getTypeId());
    EXPECT_EQ("", tint.getTypeData());

    // Float components run from 0 to 1 with alpha last, so f0,0,1,0.5 is blue at half alpha;
    // i0,255,0,255 uses the same order on a 0 to 255 scale.
    ASSERT_TRUE(parse(tint, "f0,0,1,0.5"));
    EXPECT_EQ(Color(Color::blue, 0.5f), tint.getValue());
    ASSERT_TRUE(parse(tint, "i0,255,0,255"));
    EXPECT_EQ(Color(Color::green, 1), tint.getValue());
    // Six hex digits give an opaque colour; two digits fail the read, and the yellow set just
    // before stays.
    ASSERT_TRUE(parse(tint, "#ffff00"));
    EXPECT_EQ(Color(Color::yellow, 1), tint.getValue());
    EXPECT_FALSE(parse(tint, "#ff"));
    EXPECT_EQ(Color(Color::yellow, 1), tint.getValue());

    // Round trip through hex starting from black: 0.3, 0.6, 0.9 and 0.2 cannot all survive 8-bit
    // hex exactly, so this EXPECT_EQ passes only if Color equality compares at the precision hex
    // keeps.
    ColorProperty back("Tint", Color(Color::black, 1));
    ASSERT_TRUE(parse(back, written(ColorProperty("Tint", Color(0.3f, 0.6f, 0.9f, 0.2f)))));
    EXPECT_EQ(Color(0.3f, 0.6f, 0.9f, 0.2f), back.getValue());
}

// Each case pairs a pack with its table text and its value text: the table names only slots that
// are not white, keys in byte order (glowFac before main), while getValueText lists both colours,
// main first, each followed by a space.
TEST(ColorPackProperty, WritesOnlyTheColoursThatAreNotWhite) {
    const Color red(Color::red, 1);
    const Color halfBlack(Color::black, 0.5f);
    struct Case {
        ColorPack pack;
        const char* table;
        const char* valueText;
    };
    const Case cases[] = {
        {ColorPack(), "< >", "#ffffffff #ffffffff "},
        {ColorPack(red), "< main: #ff0000ff >", "#ff0000ff #ffffffff "},
        {packOf(Color(), halfBlack), "< glowFac: #00000080 >", "#ffffffff #00000080 "},
        {packOf(red, halfBlack), "< glowFac: #00000080 main: #ff0000ff >",
         "#ff0000ff #00000080 "},
    };
    // Each case also reads its table into a pack preset to teal and pink; equality afterwards
    // shows that every key missing from the text resets to white rather than keeping the preset.
    for (const Case& c : cases) {
        // Labels any failure with the case's table text so the failing case can be told apart.
        SCOPED_TRACE(c.table);
        ColorPackProperty property("Colors", c.pack);
        EXPECT_EQ(c.table, written(property));
        EXPECT_EQ(c.valueText, property.getValueText());

        ColorPackProperty back("Colors", packOf(Color(Color::teal, 1), Color(Color::pink, 1)));
        ASSERT_TRUE(parse(back, c.table));
        EXPECT_EQ(c.pack, back.getValue());
    }
    // Pack properties report their own type id and, like single colours, empty type data.
    EXPECT_EQ(colorPackType, ColorPackProperty("Colors").getTypeId());
    EXPECT_EQ("", ColorPackProperty("Colors").getTypeData());
}

// readColorPack skips leading spaces, reads f, i and hex forms alike, passes over the unrecognised
// key Unknown: and still reads main: right after it, and stops just past the closing bracket so
// the following word stays in the stream.
TEST(ColorPackProperty, ReadsAnyColourFormAndMakesAbsentKeysWhite) {
    ColorPack pack = packOf(Color(Color::teal, 1), Color(Color::pink, 1));
    std::istringstream in("  < glowFac: f0,0,1,1 Unknown: main: i255,128,0,255 > rest");
    ASSERT_TRUE(readColorPack(in, pack));
    EXPECT_EQ(packOf(Color(Color::orange, 1), Color(Color::blue, 1)), pack);
    std::string rest;
    in >> rest;
    EXPECT_EQ("rest", rest);

    // A second read into the same pack resets main to white because the text omits it, so a read
    // does not merge with earlier contents.
    std::istringstream onlyGlow("< glowFac: #00ff00ff >");
    ASSERT_TRUE(readColorPack(onlyGlow, pack));
    EXPECT_TRUE(pack.getMainColor().isOpaqueWhite());
    EXPECT_EQ(Color(Color::green, 1), pack.getGlowFactor());

    // Only main: is written because the glow slot is the default white.
    std::ostringstream out;
    writeColorPack(out, packOf(Color(Color::violet, 0.25f), Color()));
    EXPECT_EQ("< main: #8000ff40 >", out.str());
}

// A pack inside a table writes as its own bracketed sub-table after its key, and the outer read
// hands that sub-table to the pack's reader, so the entries after it, Count and Tint, still land.
TEST(ColorPackProperty, NestsInsideAPropertyTable) {
    std::shared_ptr<ColorPackProperty> colors =
        std::make_shared<ColorPackProperty>("Colors", ColorPack(Color(Color::brown, 1)));
    std::shared_ptr<IntProperty> count = std::make_shared<IntProperty>("Count", 3);
    std::shared_ptr<ColorProperty> tint =
        std::make_shared<ColorProperty>("Tint", Color(Color::skyBlue, 0.5f));
    PropertyTable table;
    table.addProperty(colors);
    table.addProperty(count);
    table.addProperty(tint);
    std::ostringstream out;
    table.write(out, std::string());
    EXPECT_EQ("< Colors < main: #964b00ff > Count 3 Tint #87ceeb80 >", out.str());

    // Values are reset before reading so the checks below prove each one came from the text.
    colors->setValue(ColorPack());
    count->setValue(0);
    tint->setValue(Color());
    std::istringstream in(out.str());
    ASSERT_TRUE(table.read(in, std::string()));
    EXPECT_EQ(ColorPack(Color(Color::brown, 1)), colors->getValue());
    EXPECT_EQ(3, count->getValue());
    EXPECT_EQ(Color(Color::skyBlue, 0.5f), tint->getValue());
}

// Properties of the same kind compare and assign by value regardless of name; across kinds both
// calls return false and leave the target unchanged.
TEST(ColorProperties, CompareAndAssignOnlyWithTheirOwnType) {
    ColorProperty a("A", Color(0.5f, 0, 0, 1));
    ColorProperty b("B", Color(0.501f, 0, 0, 1));
    EXPECT_TRUE(a.equals(b));  // same 8-bit forms
    b.setValue(Color(Color::green, 1));
    EXPECT_FALSE(a.equals(b));
    EXPECT_TRUE(a.notEquals(b));
    EXPECT_TRUE(a.assign(b));
    EXPECT_EQ(Color(Color::green, 1), a.getValue());

    // A default pack property differs from one with a red main; after assignment the two compare
    // equal.
    ColorPackProperty p("P", ColorPack(Color(Color::red, 1)));
    ColorPackProperty q("Q");
    EXPECT_FALSE(p.equals(q));
    EXPECT_TRUE(q.assign(p));
    EXPECT_TRUE(q.equals(p));

    // A colour, a colour pack, a vector and an int never mix, even when a
    // colour and a pack's main colour hold the same value.
    ColorProperty red("R", Color(Color::red, 1));
    IntProperty number("N", 1);
    Vector2Property vector("V", Project::Math::Vector2(1, 0));
    const Property* others[] = {&number, &vector};
    // Every pairing of the colour or the pack with the int or the vector must refuse both equality
    // and assignment.
    for (const Property* other : others) {
        EXPECT_FALSE(red.equals(*other));
        EXPECT_FALSE(red.assign(*other));
        EXPECT_FALSE(p.equals(*other));
        EXPECT_FALSE(p.assign(*other));
    }
    // A colour and a pack whose main colour is the same red still differ, in either direction.
    EXPECT_FALSE(red.equals(p));
    EXPECT_FALSE(p.equals(red));
    EXPECT_FALSE(red.assign(q));
    EXPECT_FALSE(q.assign(a));
    // Refused assignments changed nothing: red stays red, q keeps the pack it took from p, and
    // number keeps 1.
    EXPECT_EQ(Color(Color::red, 1), red.getValue());
    EXPECT_EQ(ColorPack(Color(Color::red, 1)), q.getValue());
    EXPECT_FALSE(number.assign(red));
    EXPECT_EQ(1, number.getValue());
}

TEST(ColorProperties, ClonesCarryNameAndValue) {
    ColorProperty tint("Tint", Color(Color::indigo, 0.75f));
    // clone returns a raw pointer that the caller owns, hence the unique_ptr; the copy keeps name,
    // type id and value.
    std::unique_ptr<Property> tintCopy(tint.clone());
    EXPECT_EQ("Tint", tintCopy->getName());
    EXPECT_TRUE(tintCopy->equals(tint));
    EXPECT_EQ(colorType, tintCopy->getTypeId());

    ColorPackProperty colors("Colors", packOf(Color(Color::grey, 1), Color(Color::cyan, 0.5f)));
    std::unique_ptr<Property> colorsCopy(colors.clone());
    EXPECT_EQ("Colors", colorsCopy->getName());
    EXPECT_TRUE(colorsCopy->equals(colors));
    EXPECT_EQ(colors.getValueText(), colorsCopy->getValueText());
}

}  // namespace
