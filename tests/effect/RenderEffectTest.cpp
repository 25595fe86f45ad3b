// The render effects without drawing: the fade, the world's ownership from
// spawn to removal, the growth of the outlines and rings, and the shape of
// the zap bolt.
#include <gtest/gtest.h>

#include <memory>

#include "effect/FadingLineEffect.h"
#include "effect/WeaponConfiscateEffect.h"
#include "effect/ZapEffect.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "gameworld/GameWorld.h"
#include "graphics/render/RenderLayerRegistry.h"
#include "weapon/PlatformDestroyEffect.h"

using namespace Project;
using Project::Math::Vector2;
using Project::Timing::Time;

namespace {

class RenderEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::make_shared<Setting::SettingManager>("");
        Setting::SettingManager::setInstance(settings);
        world = std::make_shared<World::GameWorld>();
        World::GameWorld::setInstance(world);
    }

    void set(const std::string& key, double value) { settings->set(key, Setting::SettingValue(value)); }
    void advance(int ms) { world->advanceTime(Time(ms)); }
    // The effect phase of one frame that advanced the world by ms.
    void frame(int ms) {
        advance(ms);
        world->runPhase(World::EffectPhase, Time(ms));
    }

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<World::GameWorld> world;
};

TEST_F(RenderEffectTest, TheFadeRunsFromOneToZeroOverItsDuration) {
    advance(1000);
    TWRender::FadingLineEffect effect;
    effect.setDuration(Time(200));
    EXPECT_EQ(1000, effect.getStart().getMilliseconds());
    EXPECT_DOUBLE_EQ(1.0, effect.getFade());
    advance(50);
    EXPECT_DOUBLE_EQ(0.75, effect.getFade());
    EXPECT_FALSE(effect.isFinished());
    advance(149);
    EXPECT_FALSE(effect.isFinished());
    advance(1);
    EXPECT_TRUE(effect.isFinished());
    EXPECT_DOUBLE_EQ(0.0, effect.getFade());

    // A duration of no length: nothing to fade, finished at once.
    TWRender::FadingLineEffect instant;
    EXPECT_DOUBLE_EQ(0.0, instant.getFade());
    EXPECT_TRUE(instant.isFinished());

    // A world whose time lies before the start (a new level) shows it whole.
    world->clear();
    EXPECT_DOUBLE_EQ(1.0, effect.getFade());
    EXPECT_FALSE(effect.isFinished());
}

TEST_F(RenderEffectTest, TheWorldOwnsASpawnedEffectUntilItsFadeHasRunOut) {
    EXPECT_EQ(nullptr, TWRender::spawnRenderEffect(nullptr));

    TWRender::FadingLineEffect* line = new TWRender::FadingLineEffect();
    line->setDuration(Time(40));
    std::weak_ptr<TWRender::RenderEffect> effect = TWRender::spawnRenderEffect(line);
    ASSERT_FALSE(effect.expired());
    Render::RenderLayerRegistry registry;
    world->submitRenderables(registry);
    EXPECT_EQ(1u, registry.getLayer(Render::RenderState::renderLayer).size());

    frame(17);
    frame(17);
    EXPECT_FALSE(effect.expired());
    frame(17);  // 51 ms: finished, removed before it is drawn again
    EXPECT_TRUE(effect.expired());
    registry.clearLayers();
    world->submitRenderables(registry);
    EXPECT_EQ(0u, registry.getLayer(Render::RenderState::renderLayer).size());

    // Finished at its first update: never drawn.
    TWRender::FadingLineEffect* instant = new TWRender::FadingLineEffect();
    effect = TWRender::spawnRenderEffect(instant);
    world->runPhase(World::EffectPhase, Time(0));
    EXPECT_TRUE(effect.expired());
}

// Both grow at their first rate until the delay runs out within a frame;
// that frame and the later ones use the slow rate. A delay of 0 never
// switches.
TEST_F(RenderEffectTest, OutlinesAndRingsGrowFastThenSlow) {
    set("platformGun.destroyEffect.initialExpandRate", 100);
    set("platformGun.destroyEffect.slowExpandRate", 10);
    set("platformGun.destroyEffect.lifetime", 1000);
    set("effect.weaponConf.initialPartVelocity", 200);
    set("effect.weaponConf.slowPartVelocity", 20);
    set("effect.weaponConf.lifetime", 1000);
    for (int delay : {50, 0}) {
        SCOPED_TRACE(delay);
        set("platformGun.destroyEffect.expandSlowDelay", delay);
        set("effect.weaponConf.particleSlowDelay", delay);
        world->clear();
        auto outline = std::make_shared<TWRender::PlatformDestroyEffect>(
            Spatial::AlignedBox2D(Vector2(0, 0), Vector2(64, 16)), 1);
        auto ring = std::make_shared<TWRender::WeaponConfiscateEffect>(Vector2(5, 5));
        world->addObject(outline, true);
        world->addObject(ring, true);

        frame(30);
        frame(30);
        const double outlineGrowth = delay > 0 ? 3.0 + 0.3 : 6.0;
        const double ringGrowth = delay > 0 ? 6.0 + 0.6 : 12.0;
        EXPECT_NEAR(-outlineGrowth, outline->getBox().getMinX(), 1e-9);
        EXPECT_NEAR(16 + outlineGrowth, outline->getBox().getMaxY(), 1e-9);
        EXPECT_NEAR(32.0, outline->getBox().getCenter().x(), 1e-9);
        EXPECT_NEAR(8.0, outline->getBox().getCenter().y(), 1e-9);
        EXPECT_NEAR(ringGrowth, ring->getRadius(), 1e-9);
        EXPECT_EQ(delay > 0 ? 10.0 : 100.0, outline->getExpandRate());
        EXPECT_EQ(delay > 0 ? 20.0 : 200.0, ring->getVelocity());
    }
}

class ZapEffectTest : public RenderEffectTest {
protected:
    void SetUp() override {
        RenderEffectTest::SetUp();
        set("effect.zap.boltInterval", 10);
        set("effect.zap.boltRandRadius", 0);
        set("effect.zap.boltMinWeight", 2);
        set("effect.zap.boltMaxWeight", 4);
        set("render.playerEffectDepth", -7);
    }
};

// Zero-width ends on the exact end points, inner points one interval apart,
// none on the end itself, and one at the middle when nothing else fits.
TEST_F(ZapEffectTest, TheBoltRunsFromEndToEndThroughItsInnerPoints) {
    const struct {
        double interval;
        double length;
        std::uint32_t vertices;
    } cases[] = {
        {10, 4, 3},    // shorter than the interval: the middle alone
        {10, 30, 4},   // a multiple of the interval: inner points at 10 and 20
        {10, 35, 5},   // 10, 20, 30
        {0, 35, 3},    // no interval: the middle alone, no endless loop
        {-5, 35, 3},
        {1e-6, 35, TWRender::ZapEffect::maxBoltVertices},  // a bounded bolt
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        SCOPED_TRACE(c.interval);
        set("effect.zap.boltInterval", c.interval);
        const Vector2 from(100, 50);
        const Vector2 to(100 + c.length, 50);
        TWRender::ZapEffect zap(from, to);
        const auto& bolt = zap.getBolt();
        ASSERT_EQ(c.vertices, bolt.size());
        EXPECT_EQ(from, bolt.first().position);
        EXPECT_EQ(0.0, bolt.first().weight);
        EXPECT_EQ(to, bolt.last().position);
        EXPECT_EQ(0.0, bolt.last().weight);
        for (std::uint32_t i = 1; i + 1 < bolt.size(); ++i) {
            EXPECT_GE(bolt.get(i).weight, 2.0);
            EXPECT_LE(bolt.get(i).weight, 4.0);
            EXPECT_LT(bolt.get(i).position.x(), to.x());
            if (c.vertices == 3) {
                EXPECT_EQ((from + to) * 0.5, bolt.get(i).position);
            }
            if (c.interval == 10 && c.vertices > 3) {
                EXPECT_DOUBLE_EQ(from.x() + 10.0 * i, bolt.get(i).position.x());
            }
        }
        EXPECT_EQ(-7.0, zap.getDepth());
    }
}

TEST_F(ZapEffectTest, InnerPointsLieWithinTheRandomRadius) {
    set("effect.zap.boltRandRadius", 3);
    TWRender::ZapEffect zap(Vector2(0, 0), Vector2(0, 200));
    const auto& bolt = zap.getBolt();
    ASSERT_EQ(21u, bolt.size());
    bool displaced = false;
    for (std::uint32_t i = 1; i + 1 < bolt.size(); ++i) {
        const Vector2 nominal(0, 10.0 * i);
        EXPECT_LE(bolt.get(i).position.distanceTo(nominal), 3.0 + 1e-9);
        displaced = displaced || bolt.get(i).position != nominal;
    }
    EXPECT_TRUE(displaced);
}

}  // namespace
