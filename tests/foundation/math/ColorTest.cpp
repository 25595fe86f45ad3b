/*
 * Checks Color: construction from palette names, floats and 8-bit integers, clamping into [0, 1],
 * arithmetic, and comparison by 8-bit forms. It also checks the text forms written by writeColor
 * and parsed back by readColor and by the string constructor. expectComponents compares each float
 * within a few units in the last place. EXPECT_EQ on two colours goes through their 8-bit forms.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "foundation/math/Color.h"

using Project::OpenGL::Color;
using Project::OpenGL::readColor;
using Project::OpenGL::writeColor;

namespace {

void expectComponents(const Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(r, c.getRed());
    EXPECT_FLOAT_EQ(g, c.getGreen());
    EXPECT_FLOAT_EQ(b, c.getBlue());
    EXPECT_FLOAT_EQ(a, c.getAlpha());
}

// Renders c in the given text form to a string, so a case can compare it with literal text.
std::string written(const Color& c, int mode) {
    std::ostringstream out;
    writeColor(out, c, mode);
    return out.str();
}

TEST(Color, NamedColorsHaveTheirPaletteBytes) {
    struct Case {
        int name;
        int r, g, b;
    };
    const Case cases[] = {
        {Color::red, 255, 0, 0},         {Color::green, 0, 255, 0},
        {Color::blue, 0, 0, 255},        {Color::white, 255, 255, 255},
        {Color::black, 0, 0, 0},         {Color::lightGrey, 191, 191, 191},
        {Color::grey, 128, 128, 128},    {Color::darkGrey, 64, 64, 64},
        {Color::yellow, 255, 255, 0},    {Color::orange, 255, 128, 0},
        {Color::purple, 128, 0, 128},    {Color::indigo, 75, 0, 130},
        {Color::violet, 128, 0, 255},    {Color::pink, 255, 192, 203},
        {Color::brown, 150, 75, 0},      {Color::teal, 0, 128, 128},
        {Color::skyBlue, 135, 206, 235}, {Color::cyan, 0, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every named colour is given alpha 0.25, to show that the name sets only red, green and
        // blue.
        const Color color(c.name, 0.25f);
        EXPECT_EQ(c.r, color.getRedInt());
        EXPECT_EQ(c.g, color.getGreenInt());
        EXPECT_EQ(c.b, color.getBlueInt());
        EXPECT_EQ(0.25f, color.getAlpha());
    }
    expectComponents(Color(Color::red, 0.5f), 1, 0, 0, 0.5f);
    // Palette bytes become floats by dividing by 255, so light grey's green is exactly 191 / 255.
    EXPECT_EQ(static_cast<float>(191 / 255.0), Color(Color::lightGrey, 1).getGreen());
    // Outside the palette: white, with the alpha still taken.
    expectComponents(Color(Color::namedColorCount, 2.0f), 1, 1, 1, 1);
    expectComponents(Color(-1, 0.5f), 1, 1, 1, 0.5f);
}

TEST(Color, EveryWayInClampsToTheUnitRange) {
    expectComponents(Color(), 1, 1, 1, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each component is clamped on its own, and a NaN alpha comes out as 0.
    expectComponents(Color(2.0f, -1.0f, 0.5f, nan), 1, 0, 0.5f, 0);
    // From integers, 300 clamps to 255 and -5 to 0, and 51 / 255 is 0.2.
    expectComponents(Color::fromInts(300, -5, 51, 255), 1, 0, 0.2f, 1);

    Color c(0.5f, 0.5f, 0.5f, 0.5f);
    // Scaling clamps too: 0.5 × 3 gives 1 and 0.5 × -1 gives 0. The integer 256 clamps to 1, and
    // an alpha of -0.1 clamps to 0.
    c.scaleComponent(0, 3.0f);
    c.scaleComponent(1, -1.0f);
    c.setComponentInt(2, 256);
    c.setAlpha(-0.1f);
    expectComponents(c, 1, 0, 1, 0);
    c.setComponent(4, 0.5f);  // not a component: nothing changes
    // Reading a component outside 0 to 3 gives 0.
    EXPECT_EQ(0.0f, c.getComponent(4));
    expectComponents(c, 1, 0, 1, 0);

    const float floats[4] = {0.25f, 1.5f, -2.0f, 0.75f};
    c.setAll(floats);
    expectComponents(c, 0.25f, 1, 0, 0.75f);
    const int ints[4] = {0, 255, 1000, -1};
    // setAllInts clamps each value: 1000 becomes 1 and -1 becomes 0.
    c.setAllInts(ints);
    expectComponents(c, 0, 1, 1, 0);
}

TEST(Color, ArithmeticClampsAndScalesAlphaToo) {
    const Color a(0.75f, 0.5f, 0.0f, 1.0f);
    const Color b(0.5f, 0.25f, 0.5f, 0.5f);
    // 0.75 + 0.5 and the alphas 1 + 0.5 both clamp to 1.
    expectComponents(a + b, 1, 0.75f, 0.5f, 1);
    expectComponents(a * b, 0.375f, 0.125f, 0, 0.5f);
    // scaled multiplies alpha as well: 0.5 × 2.5 clamps to 1 while green gives 0.625, and a
    // negative factor zeroes every component.
    expectComponents(b.scaled(2.5f), 1, 0.625f, 1, 1);
    expectComponents(b.scaled(-1.0f), 0, 0, 0, 0);
    Color m = a;
    m.multiply(b);
    EXPECT_EQ(a * b, m);
}

TEST(Color, ComparesByEightBitForms) {
    // 0.5 and 0.501 both round to 128; 0.5 and 0.51 do not (128 against 130).
    EXPECT_EQ(128, Color(0.5f, 0, 0, 1).getRedInt());
    EXPECT_EQ(Color(0.5f, 0, 0, 1), Color(0.501f, 0, 0, 1));
    EXPECT_NE(Color(0.5f, 0, 0, 1), Color(0.51f, 0, 0, 1));
    // Alpha takes part in the comparison too.
    EXPECT_NE(Color(0, 0, 0, 1), Color(0, 0, 0, 0.9f));

    EXPECT_TRUE(Color(0.999f, 1, 1, 1).isOpaqueWhite());
    EXPECT_FALSE(Color(1, 1, 1, 0.99f).isOpaqueWhite());
    // 0.001 × 255 rounds to 0, so isZero holds; black with alpha 1 is not zero because alpha
    // counts.
    EXPECT_TRUE(Color(0.001f, 0, 0, 0).isZero());
    EXPECT_FALSE(Color(Color::black, 1).isZero());
}

TEST(Color, WritesEachTextFormAndReadsItBack) {
    struct Case {
        Color color;
        int mode;
        const char* text;
    };
    // Mode 0 writes floats after f, mode 1 writes bytes after i, and mode 2 writes lowercase hex
    // after # with alpha last. For indigo's alpha, 0.0625 × 255 = 15.94 rounds to 16, which is 10
    // in hex.
    const Case cases[] = {
        {Color(Color::red, 1), 0, "f1,0,0,1"},
        {Color(Color::red, 1), 1, "i255,0,0,255"},
        {Color(Color::red, 1), 2, "#ff0000ff"},
        {Color(0.5f, 0.5f, 0.5f, 1), 2, "#808080ff"},
        {Color(0.25f, 0.125f, 0.75f, 0.5f), 0, "f0.25,0.125,0.75,0.5"},
        {Color(Color::skyBlue, 0), 1, "i135,206,235,0"},
        {Color(Color::indigo, 0.0625f), 2, "#4b008210"},
        {Color(Color::teal, 1), 7, "#008080ff"},  // an unknown mode writes '#'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, written(c.color, c.mode));
        // back starts at a colour none of the cases has, so a successful read must overwrite all
        // four components.
        Color back(0.3f, 0.3f, 0.3f, 0.3f);
        std::istringstream in(c.text);
        ASSERT_TRUE(readColor(in, back));
        EXPECT_EQ(c.color, back);
        // The string constructor accepts each written form as well.
        EXPECT_EQ(c.color, Color(c.text));
    }
    std::ostringstream out;
    out << Color(Color::orange, 1);
    // Streaming a colour with << uses the hex form.
    EXPECT_EQ("#ff8000ff", out.str());
}

TEST(Color, HexFormTakesAlphaOnlyWhenAPairFollowsAtOnce) {
    Color c(0.2f, 0.2f, 0.2f, 0.3f);
    std::istringstream noAlpha("#00ff00");
    ASSERT_TRUE(readColor(noAlpha, c));
    // Without an alpha pair, the previous alpha of 0.3 is left in place.
    expectComponents(c, 0, 1, 0, 0.3f);
    EXPECT_EQ(0.3f, c.getAlpha());  // kept exactly, not rounded to 8 bits

    std::istringstream withAlpha("#00FF0080");
    ASSERT_TRUE(readColor(withAlpha, c));
    EXPECT_EQ(128 / 255.0f, c.getAlpha());

    // Blanks are skipped inside the three pairs, but a blank before a fourth
    // pair ends the colour: 40 is the next word of the text.
    std::istringstream spaced(" # 0 a0b 0c 40");
    ASSERT_TRUE(readColor(spaced, c));
    // The pairs read as 0a, 0b and 0c. Alpha 128 is the one read from the previous text, kept
    // because the blank ends the colour before a fourth pair.
    EXPECT_EQ(Color::fromInts(10, 11, 12, 128), c);
    std::string rest;
    spaced >> rest;
    EXPECT_EQ("40", rest);

    // Red as written by the settings and the formatted text, with and without alpha.
    EXPECT_EQ(Color(Color::red, 1), Color("#ff0000"));
    EXPECT_EQ(Color(Color::red, 1), Color("i255,0,0,255"));
    // Blanks around the commas of the float form are skipped.
    EXPECT_EQ(Color(Color::red, 1), Color("f1 ,0, 0,1"));
}

TEST(Color, ReadsClampedNumbersAndLeavesBrokenFormsAlone) {
    Color c(Color::black, 1);
    std::istringstream overRange("i300,-5,0,255");
    ASSERT_TRUE(readColor(overRange, c));
    // Integers and floats read from text are clamped just as they are through the constructors.
    expectComponents(c, 1, 0, 0, 1);
    std::istringstream floats("f2,-1,0.5,0.5");
    ASSERT_TRUE(readColor(floats, c));
    expectComponents(c, 1, 0, 0.5f, 0.5f);

    // An unknown form letter is consumed and nothing else: the stream stays good.
    std::istringstream unknown("x12");
    ASSERT_TRUE(readColor(unknown, c));
    expectComponents(c, 1, 0, 0.5f, 0.5f);
    int next = 0;
    unknown >> next;
    EXPECT_EQ(12, next);

    // Each broken text, including an empty one, makes readColor fail and leaves the colour as it
    // was, even when the error comes after three good pairs.
    for (const char* broken :
         {"#ff00", "#ffgg00", "#ff0000fg", "i255,0", "f1,0,0,x", "f1,,0,0,1", ""}) {
        SCOPED_TRACE(broken);
        Color kept(Color::violet, 0.5f);
        std::istringstream in(broken);
        EXPECT_FALSE(readColor(in, kept));
        EXPECT_EQ(Color(Color::violet, 0.5f), kept);
    }
    // A string that reads as no colour leaves the constructor's default, opaque white.
    EXPECT_TRUE(Color("not a colour").isOpaqueWhite());
}

}  // namespace
