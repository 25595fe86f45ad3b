// The effect draw helpers and the render effects on a 64 x 64 window whose
// world units are its pixels: what they cover, in which colour.
#include "graphics/opengl/GLTestSupport.h"

#include <functional>
#include <memory>

#include "effect/EffectDrawHelpers.h"
#include "effect/FadingLineEffect.h"
#include "effect/WeaponConfiscateEffect.h"
#include "effect/ZapEffect.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "gameworld/GameWorld.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "graphics/render/RenderingInterface.h"
#include "weapon/PlatformDestroyEffect.h"

using namespace Project;
using GLTest::Pixel;
using GLTest::readPixel;
using GLTest::rgb;
using Project::Math::Vector2;
using Project::OpenGL::WeightedVertex;

namespace {

// Every test here draws after the base window set-up, with the pixel projection in place, and
// checks the result by reading single pixels back.
class EffectDrawGLTest : public GLTest::GLWindowTest {
protected:
    void SetUp() override {
        GLTest::GLWindowTest::SetUp();
        GLTest::usePixelProjection();
    }

    // Whether the pixel is lit (white) or not (black).
    static bool lit(int x, int y) { return readPixel(x, y) == rgb(255, 255, 255); }
    // Compares red, green and blue only, and lets each differ by up to 2, so the rounding of
    // blended colours (half of 255 giving 127 or 128) still matches.
    static bool near(const Pixel& a, const Pixel& b) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(a[c] - b[c]) > 2) return false;
        }
        return true;
    }
};

// A weight is the strip's full width. A weight of 8 along y 32 covers y 28 to 36, so (47, 35) lies
// inside and (32, 37) outside. The strip stops at the end vertex's x of 16, so x 17 is lit and x
// 14 is not.
TEST_F(EffectDrawGLTest, AStripIsAsWideAsItsWeightsWithSquareEnds) {
    Container::Vector<WeightedVertex> even;
    even.add(WeightedVertex(Vector2(16, 32), 8));
    even.add(WeightedVertex(Vector2(48, 32), 8));
    OpenGL::drawWeightedLineStrip(even.getIterator());
    EXPECT_TRUE(lit(17, 32));
    EXPECT_TRUE(lit(47, 35));
    EXPECT_FALSE(lit(32, 37));  // beyond half the width
    EXPECT_FALSE(lit(14, 32));  // before the square end

    glClear(GL_COLOR_BUFFER_BIT);
    Container::Vector<WeightedVertex> tapered;
    tapered.add(WeightedVertex(Vector2(16, 32), 16));
    tapered.add(WeightedVertex(Vector2(48, 32), 0));
    OpenGL::drawWeightedLineStrip(tapered.getIterator());
    // The width shrinks along the strip. At x 20 it is 16 * 28 / 32 = 14, half 7, covering y 25 to
    // 39. At x 44 it is 16 * 4 / 32 = 2, covering only y 31 to 33.
    EXPECT_TRUE(lit(20, 38));
    EXPECT_FALSE(lit(44, 34));  // the strip narrows to a point at the end

    // Fewer than two vertices draw nothing.
    glClear(GL_COLOR_BUFFER_BIT);
    Container::Vector<WeightedVertex> single;
    single.add(WeightedVertex(Vector2(32, 32), 40));
    OpenGL::drawWeightedLineStrip(single.getIterator());
    // An empty vector's iterator must draw nothing either. The single vertex's own position is the
    // pixel that shows whether either call drew.
    OpenGL::drawWeightedLineStrip(Container::Vector<WeightedVertex>().getIterator());
    EXPECT_FALSE(lit(32, 32));
}

TEST_F(EffectDrawGLTest, ALoopOverABoxDrawsAClosedFrameAroundItsOutline) {
    Container::Vector<WeightedVertex> corners;
    for (const Vector2& corner : {Vector2(16, 16), Vector2(48, 16), Vector2(48, 48), Vector2(16, 48)}) {
        corners.add(WeightedVertex(corner, 4));
    }
    // Takes the container itself rather than an iterator. A weight of 4 gives each side a band 2
    // pixels either way of the outline, so y 15 and 16 are lit on the bottom side, while y 11
    // (outside) and y 20 (inside) are not.
    OpenGL::drawWeightedLineLoop(corners);
    EXPECT_TRUE(lit(32, 15));
    EXPECT_TRUE(lit(32, 16));
    EXPECT_TRUE(lit(48, 32));
    EXPECT_TRUE(lit(15, 32));  // the side that closes the loop
    EXPECT_FALSE(lit(32, 32));
    EXPECT_FALSE(lit(32, 20));
    EXPECT_FALSE(lit(32, 11));
}

// A 2 x 2 texture, nearest: black (0, 0), 64 at (1, 0), 128 at (0, 1) and
// white at (1, 1), so each pixel shows which corner of the texture it took.
TEST_F(EffectDrawGLTest, ABoxFrameFadesFromTheBoxOutwards) {
    const unsigned char texels[] = {0, 0, 0, 255, 64, 64, 64, 255, 128, 128, 128, 255, 255, 255, 255, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Coordinate 1 is the texture's far edge, not the start of a repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // Texturing stays on only for this test. It is disabled and the texture is deleted at the end
    // so that later draws are untextured.
    glEnable(GL_TEXTURE_2D);
    const Spatial::AlignedBox2D box(Vector2(16, 16), Vector2(48, 48));

    // With both extents 0 the box itself takes the white texel, and nothing is drawn just outside
    // it.
    OpenGL::drawBoxFrame(box, 0, 0);
    EXPECT_EQ(rgb(255, 255, 255), readPixel(32, 32));
    EXPECT_EQ(rgb(255, 255, 255), readPixel(17, 47));
    EXPECT_EQ(rgb(0, 0, 0), readPixel(14, 32));
    EXPECT_EQ(rgb(0, 0, 0), readPixel(32, 50));

    glClear(GL_COLOR_BUFFER_BIT);
    // With 8 and 8 the frame reaches 8 pixels past each side. The left and right bands take 128,
    // the top and bottom bands 64, the corners black and the box white. x 4 lies beyond the frame.
    OpenGL::drawBoxFrame(box, 8, 8);
    const struct {
        int x, y, value;
    } cases[] = {
        {32, 32, 255}, {9, 32, 128}, {14, 32, 255}, {54, 32, 128}, {32, 54, 64},
        {32, 9, 64},   {32, 49, 255}, {9, 9, 0},    {54, 54, 0},   {4, 32, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Pixels outside the frame keep the black of the clear.
        EXPECT_EQ(rgb(c.value, c.value, c.value), readPixel(c.x, c.y));
    }
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &texture);
}

// Each effect halfway through its fade, over black with the game's blending:
// half of its colour where it lies.
TEST_F(EffectDrawGLTest, EffectsDrawInTheirColoursAtTheirFade) {
    // Fresh settings, installed as the global instance, give the effects the widths and lifetimes
    // below. The instance is emptied again at the end so that no later test sees them.
    auto settings = std::make_shared<Setting::SettingManager>("");
    Setting::SettingManager::setInstance(settings);
    auto set = [&](const std::string& key, double value) { settings->set(key, Setting::SettingValue(value)); };
    set("effect.zap.boltInterval", 100);
    set("effect.zap.boltMinWeight", 8);
    set("effect.zap.boltMaxWeight", 8);
    set("platformGun.destroyEffect.startLineWidth", 4);
    set("platformGun.destroyEffect.endLineWidth", 4);
    set("platformGun.destroyEffect.lifetime", 100);
    set("effect.weaponConf.lifetime", 100);
    set("effect.weaponConf.numParticles", 1);  // points on one spot would add up
    set("effect.weaponConf.particleSize", 6);
    // The effects take their start and their fade from this world's time, which the loop below
    // advances.
    auto world = std::make_shared<World::GameWorld>();
    World::GameWorld::setInstance(world);
    // Source-alpha blending over the black clear turns an alpha of 0.5 into half of each colour
    // channel, for example 128 of 255.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    const struct {
        const char* name;
        // Returns a raw pointer, which the loop takes into a unique_ptr so that each effect is
        // deleted after its case.
        std::function<TWRender::RenderEffect*()> make;
        int x, y;
        Pixel half;
    } cases[] = {
        {"line",
         [] {
             auto* line = new TWRender::FadingLineEffect();
             line->getLine().appendVertex(Vector2(8, 32));
             line->getLine().appendVertex(Vector2(56, 32));
             line->setLineWidth(6);
             line->setDuration(Timing::Time(100));
             return line;
         },
         32, 34, rgb(128, 128, 128)},
        {"zap",
         [] {
             auto* zap = new TWRender::ZapEffect(Vector2(8, 32), Vector2(56, 32));
             zap->setDuration(Timing::Time(100));
             return zap;
         },
         32, 35, rgb(128, 128, 128)},
        {"platform outline",
         [] { return new TWRender::PlatformDestroyEffect(Spatial::AlignedBox2D(Vector2(16, 16), Vector2(48, 48)), 0); },
         32, 16, rgb(14, 110, 83)},
        {"confiscation ring", [] { return new TWRender::WeaponConfiscateEffect(Vector2(32, 32)); }, 34, 34,
         rgb(128, 128, 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the world before each case lets every effect start from the same world time.
        // Advancing 50 ms then puts each 100 ms fade halfway.
        world->clear();
        glClear(GL_COLOR_BUFFER_BIT);
        std::unique_ptr<TWRender::RenderEffect> effect(c.make());
        world->advanceTime(Timing::Time(50));
        Render::RenderingInterface renderer;
        effect->render(renderer);
        // On failure the message prints the red and green values actually read.
        EXPECT_TRUE(near(c.half, readPixel(c.x, c.y))) << readPixel(c.x, c.y)[0] << " " << readPixel(c.x, c.y)[1];
        // A far corner that no effect covers must stay at the black of the clear.
        EXPECT_EQ(rgb(0, 0, 0), readPixel(2, 60));
    }
    // After all four renders the GL point size must be back at 1, so the particle size of 6 does
    // not carry over into later drawing.
    GLfloat pointSize = 0;
    glGetFloatv(GL_POINT_SIZE, &pointSize);
    EXPECT_EQ(1.0f, pointSize);
    Setting::SettingManager::setInstance(std::shared_ptr<Setting::SettingManager>());
}

}  // namespace
