// Drawn sizes of modular textures and the corners of their quads.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/texture/TextureTestObjects.h"

using Project::Math::Vector2;
using TextureTest::FixedModularTexture;

namespace {

TEST(ModularTexture, ForcedSidesAndKeptAspect) {
    const struct {
        double naturalWidth, naturalHeight;
        bool keepAspect;
        double forcedWidth, forcedHeight;  // < 0: not forced
        double width, height;
    } cases[] = {
        {64, 32, true, -1, -1, 64, 32},
        {64, 32, true, -1, 10, 20, 10},
        {64, 32, false, -1, 10, 64, 10},
        {64, 32, true, 16, -1, 16, 8},
        {64, 32, false, 16, -1, 16, 32},
        {64, 32, true, 5, 7, 5, 7},  // both forced: no aspect left to keep
        // Nothing loaded yet: no aspect to scale by, and never not-a-number.
        {0, 0, true, -1, 10, 0, 10},
        {0, 0, true, 12, -1, 12, 0},
    };
    // With one side forced and the aspect kept, the other side scales by the natural ratio: height
    // 10 on 64 x 32 gives 10 * 64 / 32 = 20. With no natural size the unforced side stays 0.
    for (const auto& c : cases) {
        FixedModularTexture texture(c.naturalWidth, c.naturalHeight);
        texture.setKeepAspect(c.keepAspect);
        if (c.forcedWidth >= 0) texture.setForcedWidth(c.forcedWidth);
        if (c.forcedHeight >= 0) texture.setForcedHeight(c.forcedHeight);
        EXPECT_EQ(texture.getWidth(), c.width) << c.naturalWidth << "x" << c.naturalHeight;
        EXPECT_EQ(texture.getHeight(), c.height) << c.naturalWidth << "x" << c.naturalHeight;
    }
}

TEST(ModularTexture, CornersRunCounterClockwiseFromBottomLeftAboutTheCentre) {
    FixedModularTexture texture(64, 32);
    texture.setForcedHeight(10);  // 20 x 10
    // Offsets are measured from the centre at half-width 10 and half-height 5; index 4 and -1 both
    // give the zero vector.
    EXPECT_EQ(texture.getCornerOffset(0), Vector2(-10, -5));
    EXPECT_EQ(texture.getCornerOffset(1), Vector2(-10, 5));
    EXPECT_EQ(texture.getCornerOffset(2), Vector2(10, 5));
    EXPECT_EQ(texture.getCornerOffset(3), Vector2(10, -5));
    EXPECT_EQ(texture.getCornerOffset(4), Vector2(0, 0));
    EXPECT_EQ(texture.getCornerOffset(-1), Vector2(0, 0));
}

}  // namespace
