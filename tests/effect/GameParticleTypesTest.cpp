// The game's particle registration, headless: with empty sprite folders no
// type needs GL, so every value the settings give can be checked.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effect/GameParticleTypes.h"
#include "foundation/math/Angle.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/PointParticleType.h"
#include "graphics/particle/SpriteArrayParticleType.h"
#include "graphics/texture/Sprite.h"

using namespace Project;
using Project::Math::Vector2;
using Project::Particle::SpriteArrayParticleType;

namespace {

// Each test gets new settings, resource and particle managers installed as the global instances.
// The registration reads from and registers into these, and the fixture keeps its own pointers to
// inspect what it registered.
class GameParticleTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::make_shared<Setting::SettingManager>("");
        Setting::SettingManager::setInstance(settings);
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
        particles = std::make_shared<Particle::GlobalParticleManager>();
        Particle::GlobalParticleManager::setInstance(particles);
    }

    // Values are stored as text, so colours and numbers go through the same parsing as a settings
    // file.
    void set(const std::string& key, const std::string& text) { settings->set(key, Setting::SettingValue(text)); }

    // Null when no type has the name, or when the type is of another kind, as ember is.
    std::shared_ptr<SpriteArrayParticleType> spriteType(const std::string& name) const {
        return std::dynamic_pointer_cast<SpriteArrayParticleType>(particles->getParticleType(name));
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Resource::GlobalResourceManager> resources;
    std::shared_ptr<Particle::GlobalParticleManager> particles;
};

TEST_F(GameParticleTypesTest, RegistersTheLayersAndEveryTypeFromTheSettings) {
    set("particle.grappleSparks.color", "#ff8000ff");
    set("particle.grappleSparks.speedRangeAv", "300");
    set("particle.grappleSparks.speedRangeVar", "100");
    set("particle.grappleSparks.lifetimeMin", "400");
    set("particle.grappleSparks.lifetimeMax", "150");  // out of order
    set("particle.grappleSparks.scaleRangeAv", "0.5");
    set("particle.grappleSparks.scaleRangeVar", "0.25");
    set("particle.ember.lifetimeAv", "700");
    set("particle.platGas.rotPerSecVarDeg", "90");
    set("particle.platGas.scaleRangeAv", "1");
    set("particle.platGas.scaleRangeVar", "0.5");
    set("particle.platGasFlame.scaleRateAv", "0.75");
    set("particle.explodeRadSmoke.rotPerSecVarDeg", "-45");
    set("particle.explodeRadSmoke.scaleRateAv", "-0.5");
    set("particle.explodeSmoke.lifetimeMin", "1000");
    set("particle.explodeSmoke.lifetimeMax", "2000");
    // Every setting above has to be in place before this call, because the types take their values
    // from the settings while they are registered.
    TWRender::registerGameParticleTypes();

    EXPECT_NE(nullptr, particles->getParticleLayer("fg"));
    EXPECT_NE(nullptr, particles->getParticleLayer("bg"));
    for (const char* name : {"grappleSparks", "platGas", "platGasFlame", "explodeRadSmoke", "explodeSmoke"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(nullptr, spriteType(name));
        // No sprites under the folders: the types stand without any.
        EXPECT_EQ(0u, spriteType(name)->getSpriteCount());
    }

    auto sparks = spriteType("grappleSparks");
    EXPECT_TRUE(sparks->isAlignToVelocity());
    EXPECT_EQ(OpenGL::Color("#ff8000ff"), sparks->getColorPack().getMainColor());
    // The glow factor takes the same colour as the main colour.
    EXPECT_EQ(OpenGL::Color("#ff8000ff"), sparks->getColorPack().getGlowFactor());
    // An average of 300 with a variance of 100 gives the range 300 - 100 to 300 + 100.
    EXPECT_EQ(200.0, sparks->getSpeedMin());
    EXPECT_EQ(400.0, sparks->getSpeedMax());
    // A minimum and maximum given in the wrong order, 400 and 150, come back sorted as 150 to 400.
    EXPECT_EQ(150, sparks->getLifetimeMin().getMilliseconds());
    EXPECT_EQ(400, sparks->getLifetimeMax().getMilliseconds());
    // The y scale spans 0.5 minus and plus 0.25, that is 0.25 to 0.75.
    EXPECT_EQ(Vector2(0.0, 0.25), sparks->getScaleMin());
    EXPECT_EQ(Vector2(2.0, 0.75), sparks->getScaleMax());
    EXPECT_EQ(0.5, sparks->getFadeOutStart());

    auto ember = std::dynamic_pointer_cast<Particle::PointParticleType>(particles->getParticleType("ember"));
    ASSERT_NE(nullptr, ember);
    // Ember is a point type, not a sprite type, so it is cast separately. Its main colour and glow
    // colour are both orange at full alpha.
    const OpenGL::Color orange(OpenGL::Color::orange, 1.0f);
    EXPECT_EQ(orange, ember->getColorPack().getMainColor());
    EXPECT_EQ(orange, ember->getLightingColors().getGlowColor());
    EXPECT_EQ(2.0f, ember->getPointSize());
    // lifetimeAv alone sets both ends of the lifetime to 700.
    EXPECT_EQ(700, ember->getLifetimeMin().getMilliseconds());
    EXPECT_EQ(700, ember->getLifetimeMax().getMilliseconds());

    auto gas = spriteType("platGas");
    EXPECT_EQ(0.5, gas->getFadeInEnd());
    EXPECT_EQ(0.5, gas->getFadeOutStart());
    // A scale average of 1 with a variance of 0.5 gives 0.5 to 1.5 on both axes.
    EXPECT_EQ(Vector2(0.5, 0.5), gas->getScaleMin());
    EXPECT_EQ(Vector2(1.5, 1.5), gas->getScaleMax());
    EXPECT_EQ(Math::PI, gas->getRotationSpread().radians());

    auto flame = spriteType("platGasFlame");
    EXPECT_EQ(0.25, flame->getFadeInEnd());
    EXPECT_EQ(0.0, flame->getRotationSpread().radians());

    auto radial = spriteType("explodeRadSmoke");
    EXPECT_EQ(OpenGL::Color("#f37639ff"), radial->getColorPack().getMainColor());
    EXPECT_EQ(OpenGL::Color("#f3763980"), radial->getColorPack().getGlowFactor());
    EXPECT_EQ(0.0, radial->getFadeInEnd());

    auto smoke = spriteType("explodeSmoke");
    EXPECT_EQ(OpenGL::Color("#e4e4e4ff"), smoke->getColorPack().getMainColor());
    // Smoke glows orange at a quarter alpha, under a near-white main colour.
    EXPECT_EQ(OpenGL::Color(OpenGL::Color::orange, 0.25f), smoke->getColorPack().getGlowFactor());
    // A minimum and maximum already in order are kept as given.
    EXPECT_EQ(1000, smoke->getLifetimeMin().getMilliseconds());
    EXPECT_EQ(2000, smoke->getLifetimeMax().getMilliseconds());
}

// The framework draws a rate as low + share * r, r in [0, 1]: the types are
// set up so that the draws cover exactly the ranges their settings name.
TEST_F(GameParticleTypesTest, RateDrawsCoverTheNamedRanges) {
    set("particle.platGas.rotPerSecVarDeg", "90");
    set("particle.explodeRadSmoke.rotPerSecVarDeg", "-45");
    set("particle.platGasFlame.scaleRateAv", "0.75");
    set("particle.explodeSmoke.scaleRateAv", "-0.5");
    TWRender::registerGameParticleTypes();

    const struct {
        const char* name;
        double maxDegrees;
    } rotations[] = {{"platGas", 90}, {"explodeRadSmoke", 45}, {"platGasFlame", 0}};
    for (const auto& c : rotations) {
        SCOPED_TRACE(c.name);
        auto type = spriteType(c.name);
        double low = 1e9, high = -1e9;
        for (int i = 0; i < 4000; ++i) {
            const double degrees = type->randomRotationRate().toDegrees();
            low = std::min(low, degrees);
            high = std::max(high, degrees);
        }
        // After 4000 draws the extremes must lie within 5% of each bound. The added 1e-9 lets the
        // zero range of platGasFlame match exactly.
        EXPECT_NEAR(-c.maxDegrees, low, 0.05 * c.maxDegrees + 1e-9);
        EXPECT_NEAR(c.maxDegrees, high, 0.05 * c.maxDegrees + 1e-9);
    }
    const struct {
        const char* name;
        double rate;
    } scaleRates[] = {{"platGasFlame", 0.75}, {"explodeSmoke", -0.5}, {"explodeRadSmoke", 0.0}};
    for (const auto& c : scaleRates) {
        SCOPED_TRACE(c.name);
        auto type = spriteType(c.name);
        // With no scale-rate variance every draw equals the average on both axes. explodeRadSmoke
        // has no average set in this test, so its rate is 0.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(Vector2(c.rate, c.rate), type->randomScaleRate());
    }
}

TEST_F(GameParticleTypesTest, NothingHappensWithoutAParticleManager) {
    // With the global particle manager emptied, registration finds nowhere to register. The
    // fixture's own manager stays empty, with neither layers nor types.
    Particle::GlobalParticleManager::setInstance(std::shared_ptr<Particle::GlobalParticleManager>());
    TWRender::registerGameParticleTypes();
    EXPECT_EQ(nullptr, particles->getParticleLayer("fg"));
    EXPECT_EQ(nullptr, particles->getParticleType("ember"));
}

// Frames are the sprites directly in the folder, in name order. The walk
// starts at the folder's name followed by '/', so neither a sprite named
// like the folder nor one whose name goes on with a character that sorts
// before '/' ends it before the frames.
TEST(CollectSpritesInDirectory, TakesTheFoldersOwnSpritesInNameOrder) {
    const struct {
        std::vector<std::string> names;
        std::vector<std::string> collected;
    } cases[] = {
        {{"effect/smoke/b", "effect/smoke/a", "effect/smoke/deeper/c", "effect/smokeX", "effect/spark/a"},
         {"effect/smoke/a", "effect/smoke/b"}},
        {{"effect/smoke", "effect/smoke/a"}, {"effect/smoke/a"}},
        {{"effect/smoke-old", "effect/smoke/a"}, {"effect/smoke/a"}},  // '-' sorts before '/'
        {{"effect/smoke.png", "effect/smoke/a", "effect/smoke0"}, {"effect/smoke/a"}},
        {{"effect/spark/a"}, {}},
    };
    for (const auto& c : cases) {
        Resource::ResourceMap sprites(Resource::spriteType);
        for (const std::string& name : c.names) sprites.add(std::make_shared<Texture::Sprite>(name), false);
        Container::Vector<std::shared_ptr<const Texture::Sprite>> list;
        // The call returns true only when it collected at least one sprite.
        EXPECT_EQ(!c.collected.empty(), TWRender::collectSpritesInDirectory(sprites, "effect/smoke", list));
        std::vector<std::string> collected;
        // Names are read in list order, so the comparison checks the name ordering as well as the
        // contents.
        for (std::uint32_t i = 0; i < list.size(); ++i) collected.push_back(list.get(i)->getName());
        EXPECT_EQ(c.collected, collected);
    }
}

}  // namespace
