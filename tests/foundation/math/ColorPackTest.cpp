/*
 * Checks ColorPack, a pair of colours addressed by index 0 (main) and 1 (glow factor). The tests
 * cover construction, the per-index and per-component setters, comparison, products and mixing.
 * Every expectation reads back through the pack's getters. Colours compare by their 8-bit forms,
 * so values such as 0.5 and 0.501 count as equal.
 */
#include <gtest/gtest.h>

#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"

using Project::OpenGL::Color;
using Project::OpenGL::ColorPack;

namespace {

TEST(ColorPack, StartsWhiteAndSetsColoursByIndex) {
    ColorPack pack;
    EXPECT_TRUE(pack.isWhite());
    const Color red(Color::red, 1);
    const ColorPack fromMain(red);
    EXPECT_EQ(red, fromMain.getMainColor());
    // Built from a single colour, the pack keeps its glow factor at opaque white.
    EXPECT_TRUE(fromMain.getGlowFactor().isOpaqueWhite());
    EXPECT_FALSE(fromMain.isWhite());

    pack.setColorAlpha(ColorPack::mainIndex, red, 0.5f);
    EXPECT_EQ(Color(Color::red, 0.5f), pack.getColor(0));
    pack.setGlowFactor(Color(Color::blue, 1), 0.25f);
    EXPECT_EQ(Color(Color::blue, 0.25f), pack.getColor(1));
    pack.setColor(2, red);  // not a colour of the pack: nothing changes
    // An index outside the pack reads back as opaque white.
    EXPECT_TRUE(pack.getColor(2).isOpaqueWhite());
    EXPECT_EQ(Color(Color::red, 0.5f), pack.getMainColor());

    // Component 3 is alpha; setting it applies to both colours, and 2.0 is clamped to 1.
    pack.setComponent(3, 2.0f);
    EXPECT_EQ(1.0f, pack.getMainColor().getAlpha());
    EXPECT_EQ(1.0f, pack.getGlowFactor().getAlpha());
    // Component 2 is blue: the glow's blue of 1 becomes 0.5, while the main colour's blue of 0
    // stays 0.
    pack.scaleComponent(2, 0.5f);
    EXPECT_EQ(0.5f, pack.getGlowFactor().getBlue());
    EXPECT_EQ(0.0f, pack.getMainColor().getBlue());

    pack.setAllColors(Color(Color::grey, 1));
    EXPECT_EQ(pack.getMainColor(), pack.getGlowFactor());
    pack.resetToWhite();
    EXPECT_TRUE(pack.isWhite());

    // Only the two real indices have keys; -1 and 2 have none.
    for (int i : {-1, 0, 1, 2}) {
        EXPECT_EQ(i == 0 ? "main" : i == 1 ? "glowFac" : "", ColorPack::colorKey(i)) << i;
    }
}

TEST(ColorPack, ComparesAndMultipliesColourByColour) {
    ColorPack a(Color(0.5f, 0.5f, 0.5f, 1));
    ColorPack b(Color(0.501f, 0.5f, 0.5f, 1));
    // The main colours differ only below 8-bit precision (0.5 and 0.501 both give 128), so the
    // packs compare equal.
    EXPECT_EQ(a, b);
    b.setGlowFactor(Color(Color::black, 1), 1);
    EXPECT_NE(a, b);

    ColorPack product = a.product(b);
    // The product is taken component by component on the float values, not on the 8-bit forms.
    EXPECT_EQ(0.5f * 0.501f, product.getMainColor().getRed());
    EXPECT_TRUE(product.getGlowFactor() == Color(Color::black, 1));
    a.multiply(b);
    EXPECT_EQ(product, a);

    // A pack that is white in its 8-bit forms leaves the other one exact.
    ColorPack nearlyWhite;
    nearlyWhite.setAllColors(Color(0.999f, 0.999f, 0.999f, 0.999f));
    const ColorPack tinted(Color(0.3f, 0.6f, 0.9f, 0.7f));
    // 0.999 × 255 rounds to 255, so the pack counts as white and the product returns tinted's
    // values untouched, not 0.3 × 0.999.
    EXPECT_EQ(0.3f, tinted.product(nearlyWhite).getMainColor().getRed());
    EXPECT_EQ(0.7f, tinted.product(nearlyWhite).getMainColor().getAlpha());
}

TEST(ColorPack, MixKeepsUnchangedColoursAndBlendsTheOthers) {
    ColorPack first(Color(0.5f, 0.5f, 0.5f, 1));
    first.setGlowFactor(Color(Color::black, 1), 1);
    ColorPack second(Color(0.501f, 0.5f, 0.5f, 1));
    second.setGlowFactor(Color(1, 0.5f, 0, 1), 1);

    ColorPack mixed = ColorPack::mix(first, second, 0.25f);
    EXPECT_EQ(0.5f, mixed.getMainColor().getRed());  // equal colours: first's, bit for bit
    // A quarter of the way from black to (1, 0.5, 0, 1) gives red 0.25 and green 0.125, and alpha
    // stays 1.
    EXPECT_FLOAT_EQ(0.25f, mixed.getGlowFactor().getRed());
    EXPECT_FLOAT_EQ(0.125f, mixed.getGlowFactor().getGreen());
    EXPECT_FLOAT_EQ(1.0f, mixed.getGlowFactor().getAlpha());

    // At a fraction of 1 the second pack's colour comes back exactly, and at 0 the first's,
    // whichever order the packs are given in.
    EXPECT_EQ(0.501f, ColorPack::mix(first, second, 1).getMainColor().getRed());
    EXPECT_EQ(0.5f, ColorPack::mix(second, first, 1).getMainColor().getRed());
    EXPECT_EQ(0.501f, ColorPack::mix(second, first, 0).getMainColor().getRed());

    // The fraction is not clamped, each scaled colour and the sum are.
    ColorPack beyond = ColorPack::mix(first, second, 2);
    // With a fraction of 2, first's glow is scaled by -1 and clamps to zero. Second's becomes (2,
    // 1, 0, 2) and clamps to (1, 1, 0, 1), and the sum stays there.
    EXPECT_EQ(Color(1, 1, 0, 1), beyond.getGlowFactor());
}

}  // namespace
