// The rail track's extent: when it can be drawn and what box it claims.
#include <gtest/gtest.h>

#include <memory>

#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "graphics/texture/Sprite.h"
#include "object/mechanism/RailRenderable.h"

using namespace Project;
using Math::Vector2;
using TWRender::RailRenderable;

namespace {

// Texture 64 wide and 32 high; the length threshold and the bounds checked below depend on these
// sizes.
std::shared_ptr<Texture::Sprite> railSprite() {
    auto sprite = std::make_shared<Texture::Sprite>("rail");
    sprite->setTextureWidth(64);
    sprite->setTextureHeight(32);
    return sprite;
}

TEST(RailRenderableTest, IsDrawableOnlyWithASpriteAndRoomForBothCaps) {
    struct Case {
        double length;
        bool withSprite, drawable;
    };
    // Length 32 is the smallest accepted, 31.9 just too short; with no sprite even a length of 100
    // is refused.
    const Case cases[] = {{100, true, true}, {32, true, true}, {31.9, true, false}, {0, true, false},
                          {100, false, false}};
    for (const Case& c : cases) {
        RailRenderable rail;
        if (c.withSprite) rail.setSprite(railSprite());
        rail.setSegment(Spatial::LineSegment2D(Vector2(10, 10), Vector2(10 + c.length, 10)));
        // Streams length and sprite flag so a failure names its case.
        EXPECT_EQ(c.drawable, rail.isDrawable()) << c.length << c.withSprite;
    }
}

TEST(RailRenderableTest, ASegmentOfNoLengthKeepsTheDirectionAndTheBoundsCoverTheCaps) {
    RailRenderable rail;
    rail.setSegment(Spatial::LineSegment2D(Vector2(0, 0), Vector2(0, 100)));
    // A zero-length segment follows an upward one, so the direction can only come from the
    // previous segment.
    rail.setSegment(Spatial::LineSegment2D(Vector2(5, 5), Vector2(5, 5)));
    EXPECT_EQ(0.0, rail.getLength());
    // pointAt(along, side) from the start (5,5): 10 along the kept upward direction gives (5,15);
    // 10 to the side gives (-5,5).
    EXPECT_EQ(Vector2(5, 15), rail.pointAt(10, 0));
    EXPECT_EQ(Vector2(-5, 5), rail.pointAt(0, 10));

    // Upward rail of 100 with a 64 x 32 sprite: 16 beyond each end, 8 to
    // either side.
    rail.setSegment(Spatial::LineSegment2D(Vector2(0, 0), Vector2(0, 100)));
    rail.setSprite(railSprite());
    // Bounds are read only once both segment and sprite are set.
    const Spatial::AlignedBox2D box(rail.getBounds());
    EXPECT_NEAR(-8, box.getMinX(), 1e-9);
    EXPECT_NEAR(8, box.getMaxX(), 1e-9);
    EXPECT_NEAR(-16, box.getMinY(), 1e-9);
    EXPECT_NEAR(116, box.getMaxY(), 1e-9);
}

}  // namespace
