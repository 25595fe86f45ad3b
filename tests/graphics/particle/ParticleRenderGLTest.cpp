/*
 * Checks on a live GL window what particle types draw. Points fade by age and the caller's point
 * size comes back afterwards. Sprite-array particles bind a sprite only when the frame differs
 * from the one drawn before. A plain particle of a sprite-array type shows the first sprite at its
 * own size. A layer renderable draws the lists of registered types only. The fixture maps world
 * coordinates one to one onto window pixels with alpha blending, and each test reads pixels back
 * to check what was drawn.
 */
#include "graphics/opengl/GLTestSupport.h"

#include <memory>
#include <vector>

#include "graphics/particle/BaseParticle.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/ParticleLayerRenderable.h"
#include "graphics/particle/ParticleTestSupport.h"
#include "graphics/particle/SpriteArrayParticle.h"
#include "graphics/particle/SpriteArrayParticleType.h"
#include "graphics/render/RenderingInterface.h"
#include "graphics/texture/BaseTextureBinder.h"
#include "graphics/texture/Sprite.h"

using namespace Project;
using GLTest::readPixel;
using GLTest::rgb;
using ParticleTest::ms;
using ParticleTest::straightType;

namespace {

// World units are window pixels, with blending as the game sets it.
class ParticleGLTest : public GLTest::GLWindowTest {
protected:
    void SetUp() override {
        GLTest::GLWindowTest::SetUp();
        // The ortho box spans 0..windowSize on both axes, so a particle at (10.5, 10.5) lands on
        // the centre of pixel (10, 10); the mode is switched back to model-view so later matrix
        // calls leave this projection alone.
        glMatrixMode(GL_PROJECTION);
        glOrtho(0, GLTest::windowSize, 0, GLTest::windowSize, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Puts the point size back to the GL default, since a test sets it to 3 before rendering.
    void TearDown() override { glPointSize(1.0f); }
};

// Counts the sprites it is asked to bind; binds nothing (sprites without
// images draw as plain quads).
class CountingBinder : public Texture::BaseTextureBinder {
public:
    // Records every call in order, so a test can compare the exact sequence of binds; a sprite
    // that has expired is recorded as null.
    bool bindSpriteWeak(const std::weak_ptr<const Texture::Sprite>& sprite) override {
        bound.push_back(sprite.lock().get());
        return false;
    }
    std::vector<const Texture::Sprite*> bound;
};

// The texture size is the quad's extent before the particle's scale: a size of 4 scaled by 2
// covers 8 pixels.
std::shared_ptr<Texture::Sprite> squareSprite(const char* name, double size) {
    auto sprite = std::make_shared<Texture::Sprite>(name);
    sprite->setTextureWidth(size);
    sprite->setTextureHeight(size);
    return sprite;
}

// Red points of size 2 that never move and live 1000 ms; the two are born 500 ms apart, so one
// render shows two ages.
TEST_F(ParticleGLTest, PointsAreFadedByAgeAndThePointSizeIsRestored) {
    auto type = straightType("ember", 0.0, 0.0, 1000);
    type->setPointSize(2.0f);
    type->getColorPack().setMainColor(OpenGL::Color(1, 0, 0, 1));
    Particle::ParticleLayer layer("fg");
    Particle::ParticleListHandle list = layer.getParticleListFor(*type);
    list.addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2(10.5, 10.5)));
    // Advancing the layer 500 ms before the second add makes the second particle that much younger
    // than the first.
    layer.update(ms(500));
    list.addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2(30.5, 30.5)));

    // A size other than the type's 2, so reading it back afterwards shows render restored the
    // caller's value.
    glPointSize(3.0f);
    OpenGL::ColorApplier applier;
    Texture::BaseTextureBinder binder;
    // At 750 ms the first is three quarters through its life (alpha 0.5),
    // the second a quarter (full).
    type->render(applier, binder, ms(750), layer.getParticles("ember"));

    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 3.0f);
    GLTest::Pixel faded = readPixel(10, 10);
    EXPECT_NEAR(faded[0], 128, 1);
    EXPECT_EQ(faded[1], 0);
    // A size-2 point at 10.5 covers pixels 10 and 11, so both read the same faded red, while pixel
    // 32 beside the point at 30.5 stays black.
    EXPECT_EQ(readPixel(11, 11), readPixel(10, 10));
    EXPECT_EQ(readPixel(30, 30), rgb(255, 0, 0));
    EXPECT_EQ(readPixel(31, 31), rgb(255, 0, 0));
    EXPECT_EQ(readPixel(32, 32), rgb(0, 0, 0));
    EXPECT_EQ(readPixel(20, 20), rgb(0, 0, 0));
}

TEST_F(ParticleGLTest, SpriteParticlesBindOnlyWhenTheFrameChanges) {
    auto small = squareSprite("effect/small", 4);
    auto big = squareSprite("effect/big", 16);
    auto type = std::make_shared<Particle::SpriteArrayParticleType>("smoke");
    type->setDirectionSpread(Math::AngleDelta(0.0));
    type->setRotationSpread(Math::AngleDelta(0.0));
    type->setScaleRange(Math::Vector2(2, 2), Math::Vector2(2, 2));
    // With an empty list the frame index is 0, not a failure.
    type->setSprites(Particle::SpriteArrayParticleType::SpriteList());
    EXPECT_EQ(type->randomFrameIndex(), 0);
    Particle::SpriteArrayParticleType::SpriteList sprites;
    sprites.add(small);
    sprites.add(big);
    type->setSprites(sprites);

    // Two particles of each frame: the frame is drawn at random, so draw
    // until it comes up.
    auto withFrame = [&](int32_t frame, const Math::Vector2& at) {
        // After 200 misses it returns null, which the ASSERT below turns into a failed test, not a
        // crash.
        for (int i = 0; i < 200; ++i) {
            auto particle = std::make_shared<Particle::SpriteArrayParticle>(type, at);
            if (particle->getFrameIndex() == frame) return particle;
        }
        return std::shared_ptr<Particle::SpriteArrayParticle>();
    };
    std::vector<std::shared_ptr<Particle::SpriteArrayParticle>> byFrame[2] = {
        {withFrame(0, Math::Vector2(10, 10)), withFrame(0, Math::Vector2(10, 54))},
        {withFrame(1, Math::Vector2(40, 40)), withFrame(1, Math::Vector2(40, 40))}};
    for (const auto& frame : byFrame) {
        for (const auto& particle : frame) ASSERT_TRUE(particle);
    }

    Particle::ParticleLayer grouped("grouped");
    Particle::ParticleListHandle groupedList = grouped.getParticleListFor(*type);
    for (int frame = 0; frame < 2; ++frame) {
        for (const auto& particle : byFrame[frame]) groupedList.addParticle(particle);
    }
    Particle::ParticleLayer alternating("alternating");
    Particle::ParticleListHandle alternatingList = alternating.getParticleListFor(*type);
    for (int i = 0; i < 2; ++i) {
        alternatingList.addParticle(byFrame[0][i]);
        alternatingList.addParticle(byFrame[1][i]);
    }
    OpenGL::ColorApplier applier;
    CountingBinder binder;
    type->render(applier, binder, Timing::Time(), grouped.getParticles("smoke"));
    // Grouped order is frames 0, 0, 1, 1, so only the two changes of frame bind: small, then big.
    EXPECT_EQ(binder.bound, (std::vector<const Texture::Sprite*>{small.get(), big.get()}));
    binder.bound.clear();
    type->render(applier, binder, Timing::Time(), alternating.getParticles("smoke"));
    // Alternating order 0, 1, 0, 1 changes frame at each particle, so all four bind.
    EXPECT_EQ(binder.bound.size(), 4u);

    // Scaled by 2: the small sprite covers 6..14, the big one 24..56.
    EXPECT_EQ(readPixel(13, 10), rgb(255, 255, 255));
    // Small quad: 4 x 2 = 8 wide about x = 10, so 6..14, leaving 15 black; big: 32 wide about 40,
    // so 24..56, leaving 22 black.
    EXPECT_EQ(readPixel(15, 10), rgb(0, 0, 0));
    EXPECT_EQ(readPixel(25, 40), rgb(255, 255, 255));
    EXPECT_EQ(readPixel(22, 40), rgb(0, 0, 0));
}

TEST_F(ParticleGLTest, AParticleOfAnotherClassShowsTheFirstSpriteUntransformed) {
    auto type = std::make_shared<Particle::SpriteArrayParticleType>("smoke");
    type->setDirectionSpread(Math::AngleDelta(0.0));
    type->setScaleRange(Math::Vector2(3, 3), Math::Vector2(3, 3));
    Particle::SpriteArrayParticleType::SpriteList sprites;
    sprites.add(squareSprite("effect/small", 4));
    sprites.add(squareSprite("effect/big", 16));
    type->setSprites(sprites);
    type->getColorPack().setMainColor(OpenGL::Color(0, 1, 0, 1));
    Particle::ParticleLayer layer("fg");
    // A BaseParticle, not a SpriteArrayParticle, so it carries no frame index or scale of its own.
    layer.getParticleListFor(*type).addParticle(std::make_shared<Particle::BaseParticle>(type, Math::Vector2(40, 10)));

    OpenGL::ColorApplier applier;
    CountingBinder binder;
    type->render(applier, binder, Timing::Time(), layer.getParticles("smoke"));
    ASSERT_EQ(binder.bound.size(), 1u);
    EXPECT_EQ(binder.bound[0], type->getSprites()->get(0).get());
    // 4 x 4 about (40, 10): not the scale of 3.
    EXPECT_EQ(readPixel(41, 11), rgb(0, 255, 0));
    // With the scale of 3 the quad would reach 34..46 and this pixel would be green.
    EXPECT_EQ(readPixel(43, 10), rgb(0, 0, 0));
}

// ash and ember are registered with the manager; bogus is not, so its list is in the layer but
// nothing of it is drawn.
TEST_F(ParticleGLTest, TheLayerRenderableDrawsEveryRegisteredTypesList) {
    ParticleTest::ManagerScope manager;
    auto ash = straightType("ash", 0.0, 0.0, 1000);
    ash->getColorPack().setMainColor(OpenGL::Color(0, 1, 0, 1));
    auto ember = straightType("ember", 0.0, 0.0, 1000);
    ember->getColorPack().setMainColor(OpenGL::Color(1, 0, 0, 1));
    auto bogus = straightType("bogus", 0.0, 0.0, 1000);
    manager->addParticleType(ash);
    manager->addParticleType(ember);
    manager->addParticleLayer("fg");
    std::shared_ptr<Particle::ParticleLayer> layer = manager->getParticleLayer("fg");
    layer->getParticleList("ash").addParticle(std::make_shared<Particle::BaseParticle>(ash, Math::Vector2(5.5, 5.5)));
    layer->getParticleList("bogus").addParticle(
        std::make_shared<Particle::BaseParticle>(bogus, Math::Vector2(15.5, 15.5)));
    layer->getParticleList("ember").addParticle(
        std::make_shared<Particle::BaseParticle>(ember, Math::Vector2(25.5, 25.5)));
    layer->update(ms(10));

    Render::ParticleLayerRenderable renderable(layer);
    // Hiding the render state does not stop a direct render call, as the pixels below show.
    renderable.getRenderState().setVisible(false);
    Render::RenderingInterface renderer;
    renderable.render(renderer);
    EXPECT_EQ(readPixel(5, 5), rgb(0, 255, 0));
    EXPECT_EQ(readPixel(15, 15), rgb(0, 0, 0));
    // Green ash at 5, nothing at the unregistered bogus at 15, red ember at 25.
    EXPECT_EQ(readPixel(25, 25), rgb(255, 0, 0));

    // A dropped layer draws nothing.
    glClear(GL_COLOR_BUFFER_BIT);
    layer.reset();
    manager->clearAllLayers();
    // Built from an empty weak pointer, so render finds no layer and must return without drawing.
    Render::ParticleLayerRenderable orphan{std::weak_ptr<Particle::ParticleLayer>()};
    orphan.render(renderer);
    EXPECT_EQ(readPixel(5, 5), rgb(0, 0, 0));
}

}  // namespace
