// Sprite files, sizes and anchors, and how a sprite instance maps the
// sprite's points into the world. Drawing is in SpriteGLTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/math/Angle.h"
#include "foundation/math/Transform2D.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/spatial/Triangle2D.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/SpriteInstance.h"
#include "graphics/texture/SpriteResourceMap.h"

using namespace Project;
using Math::Vector2;
using Texture::Sprite;
using Texture::SpriteInstance;

namespace {

// The list's image paths are resolved against this folder, which the star assertion checks.
const std::string fixtureFolder = std::string(PROJECT_FIXTURE_DIR) + "/text";

// Paths are written relative to base, which is why the expected text below has "{/ui/star.png}"
// for "art/ui/star.png".
std::string textOf(const Sprite& sprite, const std::string& base) {
    std::ostringstream out;
    sprite.write(out, base);
    return out.str();
}

// The rotation results pass through cos and sin of pi / 2, which are not exact, so these
// comparisons allow a small tolerance.
void expectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

// Only a resource manager is installed, with no texture or sprite manager, so dynamically loaded
// sprites get no texture here.
class SpriteListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Texture::SpriteResourceMap::registerResourceType();
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
    }

    std::shared_ptr<const Sprite> sprite(const std::string& name) const {
        return std::dynamic_pointer_cast<const Sprite>(resources->getResource(Resource::spriteType, name));
    }

    std::shared_ptr<Resource::GlobalResourceManager> resources;
};

// loadList still reports success although one entry is broken; the entries from the broken one
// onwards are simply absent.
TEST_F(SpriteListTest, ListsReadSpritesUntilTheFirstBrokenOne) {
    ASSERT_TRUE(resources->getResourceMap(Resource::spriteType)->loadList(fixtureFolder + "/sprites.spd", false));
    std::shared_ptr<const Sprite> star = sprite("ui/star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->getLayerFile(Sprite::colorLayer), fixtureFolder + "/star.png");
    EXPECT_FALSE(star->hasLayerFile(Sprite::glowLayer));
    EXPECT_EQ(star->getSize(), Vector2(8, 16));
    EXPECT_EQ(star->getOrigin(), Vector2(0.5, 0.5));
    EXPECT_TRUE(star->isDynamicLoad());
    EXPECT_FALSE(star->isWrapRepeat());
    bool found = false;
    EXPECT_EQ(star->getAnchor("tip", &found), Vector2(0.5, 1));
    EXPECT_TRUE(found);
    // A missing anchor returns the sprite's origin and clears found, so callers can tell it apart
    // from an anchor set at the origin.
    EXPECT_EQ(star->getAnchor("tail", &found), Vector2(0.5, 0.5));  // the origin stands in
    EXPECT_FALSE(found);
    EXPECT_FALSE(star->getTexture());  // loads dynamically, and there is no sprite cache

    std::shared_ptr<const Sprite> plain = sprite("ui/plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getOrigin(), Vector2(0, 0.25));
    EXPECT_TRUE(plain->isWrapRepeat());
    EXPECT_FALSE(plain->isForceWidth());  // a forced width of 0 forces nothing
    EXPECT_EQ(plain->getSize(), Vector2(10, 20));
    EXPECT_EQ(plain->getAnchors().size(), 2u);

    EXPECT_FALSE(sprite("ui/broken"));  // three anchors promised, one given

    Resource::ResourceMap* map = resources->getResourceMap(Resource::spriteType);
    // The sprite map refuses a resource that is not a Sprite.
    EXPECT_FALSE(map->add(std::make_shared<Resource::AbstractResource>("ui/stranger"), false));
}

// Texture 32 x 64: a forced height of 16 gives a width of 16 * 32 / 64 = 8, and a forced width of
// 8 gives a height of 16. Both forced are used as given. Zero or negative values force nothing.
TEST(SpriteTest, ForcedSidesKeepTheTextureProportions) {
    struct SizeCase {
        double forcedWidth;
        double forcedHeight;
        Vector2 size;
    };
    const SizeCase cases[] = {
        {0, 0, Vector2(32, 64)},  {0, 16, Vector2(8, 16)},  {10, 16, Vector2(10, 16)},
        {8, 0, Vector2(8, 16)},   {-3, 0, Vector2(32, 64)}, {0, -1, Vector2(32, 64)},
    };
    for (const SizeCase& c : cases) {
        std::ostringstream text;
        // A bare sprite body with no name, followed by an anchor count of 0.
        text << "< texDim: (32,64) forceW: " << c.forcedWidth << " forceH: " << c.forcedHeight << " >\n0\n";
        Sprite sprite("s");
        std::istringstream in(text.str());
        sprite.read(in, "");
        EXPECT_EQ(sprite.getSize(), c.size) << text.str();
        EXPECT_EQ(sprite.isForceWidth(), c.forcedWidth > 0);
    }
    // No texture height to scale by: the width stays the texture's.
    Sprite flat("flat");
    // The texture height is 0, so the width cannot be scaled from the forced height.
    flat.setTextureWidth(12);
    flat.setForcedHeight(5);
    flat.setForceHeight(true);
    EXPECT_EQ(flat.getSize(), Vector2(12, 5));
}

TEST(SpriteTest, TextRoundTripsAndLeavesDefaultsOut) {
    Sprite sprite("s");
    sprite.setLayerFile(Sprite::colorLayer, "art/ui/star.png");
    sprite.setTextureWidth(32);
    sprite.setTextureHeight(64);
    sprite.getAnchors().set("tip", Vector2(0.5, 1));
    const std::string text = textOf(sprite, "art");
    // Default origin and forced sizes are left out, while dynLoad, texDim and wrapRepeat are
    // always written. Anchors follow as a count, braced names and points.
    EXPECT_EQ(text, "< col {/ui/star.png} dynLoad: 0 texDim: (32,64) wrapRepeat: 0 >\n1\n{tip}\n(0.5,1)\n");

    sprite.setOrigin(Vector2(0.25, 0));
    sprite.setForcedHeight(16);
    sprite.setForceHeight(true);
    sprite.setLayerFile(Sprite::specularLayer, "art/ui/star_s.png");
    sprite.setDynamicLoad(true);
    // Braces let a name with a space survive the round trip.
    sprite.getAnchors().set("hand grip", Vector2(-1, 2.5));
    Sprite copy("s");
    // Reading replaces the anchor set, so this stale entry must disappear.
    copy.getAnchors().set("stale", Vector2());
    std::istringstream in(textOf(sprite, "art"));
    copy.read(in, "art");
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(textOf(copy, "art"), textOf(sprite, "art"));
    EXPECT_EQ(copy.getLayerFile(Sprite::specularLayer), "art/ui/star_s.png");
    EXPECT_EQ(copy.getOrigin(), Vector2(0.25, 0));
    // A forced height of 16 on the 32 x 64 texture gives 8 x 16.
    EXPECT_EQ(copy.getSize(), Vector2(8, 16));
    EXPECT_EQ(copy.getAnchor("hand grip"), Vector2(-1, 2.5));
    EXPECT_FALSE(copy.getAnchors().contains("stale"));
}

TEST(SpriteInstanceTest, MapsSpritePointsAboutTheOriginThroughThePlacement) {
    Sprite sprite("s");
    sprite.setTextureWidth(10);
    sprite.setTextureHeight(20);
    SpriteInstance instance;
    const Vector2 offset(100, 0);
    // The centred 10 x 20 sprite puts corner (0,0) at offset + (-5,-10).
    EXPECT_EQ(instance.mapSpritePoint(sprite, Vector2(0, 0), offset), Vector2(95, -10));
    EXPECT_EQ(instance.mapSpritePoint(sprite, Vector2(1, 1), offset), Vector2(105, 10));
    instance.setFlipX(true);
    // The flip negates the x offset from the pivot: -5 becomes 5.
    EXPECT_EQ(instance.mapSpritePoint(sprite, Vector2(0, 0), offset), Vector2(105, -10));

    // A quarter turn, then the flip about the world's vertical through the
    // pivot, then the placement's translation.
    Math::Transform2D turn;
    turn.setRotation(Math::Angle(M_PI / 2));
    turn.setTranslation(Vector2(0, 3));
    instance.setTransform(turn);
    // Corner (1,1) is (5,10) from the origin. The turn gives (-10,5), the flip (10,5), and the
    // translation (10,8); adding the offset gives (110,8).
    expectNear(instance.mapSpritePoint(sprite, Vector2(1, 1), offset), Vector2(110, 8));

    // The base placement applies after the object's own one.
    instance.setFlipX(false);
    Math::Transform2D doubled;
    doubled.setGlobalScale(Vector2(2, 2));
    instance.setBaseTransform(doubled);
    // The own placement gives (-10,5) + (0,3) = (-10,8). Doubling gives (-20,16), and the offset
    // then (80,16).
    expectNear(instance.mapSpritePoint(sprite, Vector2(1, 1), offset), Vector2(80, 16));
    Spatial::AlignedBox2D bounds = instance.getBounds(sprite, offset);
    // The other corners map the same way: (0,0) goes to (120,-4) and (0,1) to (80,-4).
    expectNear(bounds.getMinCorner(), Vector2(80, -4));
    expectNear(bounds.getMaxCorner(), Vector2(120, 16));

    // The copy keeps the placement it was copied with, not later changes to the original.
    SpriteInstance copy(instance);
    instance.setTransform(Math::Transform2D());
    expectNear(copy.mapSpritePoint(sprite, Vector2(1, 1), offset), Vector2(80, 16));

    // Another textured shape bounds only its own points.
    SpriteInstance triangle;
    // The apex at (0.5,1) and the base corners reach the same extremes as the full rectangle, -5
    // to 5 and -10 to 10.
    triangle.setShape(std::make_unique<Spatial::Triangle2D>(Vector2(0, 0), Vector2(0.5, 1), Vector2(1, 0)));
    Spatial::AlignedBox2D triangleBounds = triangle.getBounds(sprite, Vector2());
    EXPECT_EQ(triangleBounds.getMinCorner(), Vector2(-5, -10));
    EXPECT_EQ(triangleBounds.getMaxCorner(), Vector2(5, 10));
}

// Drawing maps points without going through Transform2D for each of them;
// the points must still be exactly Transform2D's, or a sprite would move by
// a last bit between a frame that draws it and one that bounds it.
TEST(SpriteInstanceTest, MappedPointsAreExactlyThePlacementsOwn) {
    Sprite sprite("s");
    sprite.setTextureWidth(7);
    sprite.setTextureHeight(13);
    struct Placement {
        Vector2 scale, globalScale;
        double radians;
        bool flipX, flipY;
    };
    const Placement placements[] = {
        {Vector2(1, 1), Vector2(1, 1), 0, false, false},       {Vector2(1, 1), Vector2(1, 1), 0.7, false, false},
        {Vector2(1.3, -0.6), Vector2(1, 1), 2.9, true, false}, {Vector2(1, 1), Vector2(0.3, 3.1), -1.1, false, true},
        {Vector2(2.5, 0.1), Vector2(-1.7, 0.9), 0, true, true}, {Vector2(0.9, 1.1), Vector2(1.2, 0.8), 4.4, true, true},
    };
    const Vector2 offset(12.345, -6.789);
    for (const Placement& placement : placements) {
        Math::Transform2D own;
        own.setScale(placement.scale);
        own.setGlobalScale(placement.globalScale);
        own.setRotation(Math::Angle(placement.radians));
        own.setTranslation(Vector2(0.1, 0.2));
        SpriteInstance instance;
        instance.setTransform(own);
        instance.setFlipX(placement.flipX);
        instance.setFlipY(placement.flipY);
        const Math::Transform2D& composed = instance.getComposedTransform();
        Vector2 lower, upper;
        for (int i = 0; i < 4; ++i) {
            // The low two bits of i select the corners (0,0), (1,0), (0,1) and (1,1).
            const Vector2 p(i & 1 ? 1.0 : 0.0, i & 2 ? 1.0 : 0.0);
            // The expected point is built the long way: the composed linear part, then the flips
            // in world axes, then the translation.
            Vector2 d = composed.applyToVector((p - sprite.getOrigin()).componentProduct(sprite.getSize()));
            if (placement.flipX) d.setX(-d.x());
            if (placement.flipY) d.setY(-d.y());
            const Vector2 expected = offset + d + composed.getTranslation();
            const Vector2 mapped = instance.mapSpritePoint(sprite, p, offset);
            // EXPECT_EQ, not EXPECT_NEAR: the mapped point must match to the last bit.
            EXPECT_EQ(mapped.x(), expected.x()) << placement.radians << " corner " << i;
            EXPECT_EQ(mapped.y(), expected.y()) << placement.radians << " corner " << i;
            // The box is gathered from the same expected corners, so the bounds must match to the
            // last bit as well.
            lower = i == 0 ? expected : Vector2(std::min(lower.x(), expected.x()), std::min(lower.y(), expected.y()));
            upper = i == 0 ? expected : Vector2(std::max(upper.x(), expected.x()), std::max(upper.y(), expected.y()));
        }
        const Spatial::AlignedBox2D bounds = instance.getBounds(sprite, offset);
        EXPECT_EQ(bounds.getMinCorner(), lower);
        EXPECT_EQ(bounds.getMaxCorner(), upper);
    }
}

// The vertices are looked up once per shape: a copy, an assignment and a
// new shape each read their own shape, never the one they came from.
TEST(SpriteInstanceTest, CopiesAndNewShapesBoundTheirOwnShape) {
    Sprite sprite("s");
    sprite.setTextureWidth(10);
    sprite.setTextureHeight(20);
    auto triangle = std::make_unique<SpriteInstance>();
    // The triangle's highest point (0.5,0.5) is the origin itself, so its bounds top out at y 0
    // and x (1 - 0.5) * 10 = 5.
    triangle->setShape(std::make_unique<Spatial::Triangle2D>(Vector2(0, 0), Vector2(0.5, 0.5), Vector2(1, 0)));
    SpriteInstance copy(*triangle);
    SpriteInstance assigned;
    assigned = *triangle;
    triangle->setShape(nullptr);  // ignored: the triangle stays
    EXPECT_EQ(triangle->getBounds(sprite, Vector2()).getMaxCorner(), Vector2(5, 0));
    triangle.reset();
    // The copy and the assigned instance still bound the triangle after the original is destroyed.
    EXPECT_EQ(copy.getBounds(sprite, Vector2()).getMaxCorner(), Vector2(5, 0));
    EXPECT_EQ(assigned.getBounds(sprite, Vector2()).getMaxCorner(), Vector2(5, 0));
    assigned.setShape(std::make_unique<Spatial::AlignedBox2D>(Vector2(0, 0), Vector2(1, 1)));
    // The unit box gives (1 - 0.5) * 10 = 5 and (1 - 0.5) * 20 = 10; the copy keeps its triangle.
    EXPECT_EQ(assigned.getBounds(sprite, Vector2()).getMaxCorner(), Vector2(5, 10));
    EXPECT_EQ(copy.getBounds(sprite, Vector2()).getMaxCorner(), Vector2(5, 0));
}

}  // namespace
