// Bombs, lanterns and spawn pipes as levels make them, with the game's own
// shapes: fuses lit by fire or by blasts, strikes, the flash of the fuse
// timer, and pipes that keep one bomb in play.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourcePathArray.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/LayeredSpriteRenderableList.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "object/ObjectFactories.h"
#include "object/fire/FlameObject.h"
#include "object/fire/Torch.h"
#include "object/prop/FuseBomb.h"
#include "object/prop/ImpactBomb.h"
#include "object/prop/Lantern.h"
#include "object/spawn/SpawnPipe.h"
#include "signal/SignalFactories.h"
#include "signal/switch/ImpactSwitch.h"
#include "support/ExplosionTestSupport.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::ScriptedSender;
using Math::Vector2;
using TWObject::FuseBomb;
using TWObject::ImpactBomb;
using TWObject::Lantern;
using TWObject::SpawnPipe;

namespace {

const int stepMs = 17;

// A level without gravity whose fuses burn a second, with the game's shape
// lists and the flame settings of torches.
class BombLevel : public HeadlessLevel {
public:
    BombLevel() {
        ExplosionSupport::setExplosionSettings(*this);
        set("world.maxStepIterations", 5.0);
        set("fuseBomb.fuseDuration", 1000.0);
        set("fuseBomb.maxFlashPeriodSecs", 0.8);
        set("fuseBomb.minFlashPeriodSecs", 0.2);
        set("fuseBomb.explosionRadius", 150.0);
        set("fuseBomb.explosionForce", 10.0);
        set("fuseBomb.flameLength", 9.0);
        set("fuseBomb.impSoundPathArrayPath", "prop/crate/impactSounds");
        set("lantern.flameLength", 10.0);
        set("lantern.lightSizeFactor", 0.7);
        set("torch.defaultFlameLength", 14.0);
        set("effect.flameObject.brightness", 0.5);
        set("effect.flameObject.baseLightRadius", 160.0);
        set("effect.flameObject.multiSourceSize", 2.0);
        set("render.frontObjectDepth", 70.0);
        ExplosionSupport::setUpProps(*this);
        addSprite("object/prop/utility/fuseBomb", 32, 40);
        addSprite("object/prop/utility/impactBomb", 32, 32);
        addSprite("object/prop/utility/impactBombEdgeOff", 32, 32);
        addSprite("object/prop/utility/impactBombEdgeOn", 32, 32);
        addSprite("object/spawnPipe/pipe", 64, 64);
        useLayerFactories(&TWObject::registerObjectFactories, {"Holdable", "AnchorableFixture", "SpawnPipe"});
        useLayerFactories(&TWSignal::registerSignalFactories, {"Switch"});
        setFactory("SignalComponent", LevelTest::makes<ScriptedSender>());
    }

    // Steps until the world time, as read in phase 4, has reached ms.
    void stepUntil(int ms) {
        while (static_cast<int>(world->getTime().getMilliseconds()) < ms) step();
    }
};

const char* const header = "mapSize: (1024,768)\n";

// A lit torch with a fuse bomb beside it, a second bomb further right (out
// of the torch's reach, in the first bomb's blast) and an impact switch.
TEST(FuseBomb, ATorchLightsItsFuseItExplodesAfterTheFuseAndItsNeighbourOneFuseLater) {
    BombLevel level;
    level.load(std::string(header) +
               "type: {BasicTorch}\nobj: 1 < numProps: 1 origin: (400,100) >\n\t{InitiallyLit} 1\n"
               "type: {FuseBomb}\nobj: 2 < origin: (428,100) >\nobj: 3 < origin: (500,100) >\n"
               "type: {ImpactSwitch}\nobj: 4 < origin: (430,200) >\n");
    std::weak_ptr<FuseBomb> first = level.object<FuseBomb>(2);
    std::weak_ptr<FuseBomb> second = level.object<FuseBomb>(3);
    std::shared_ptr<TWObject::ImpactSwitch> plate = level.object<TWObject::ImpactSwitch>(4);
    ASSERT_TRUE(first.lock() && second.lock() && plate);
    ASSERT_TRUE(first.lock()->getFlame());
    EXPECT_FALSE(first.lock()->getFlame()->isLit());
    EXPECT_EQ(first.lock()->getSpriteRenderable()->getRenderState().getColorPack().getGlowFactor().getAlpha(), 0.0f);

    // The fuse catches in the first step's ignition pass; the timer starts in
    // the next phase 4.
    level.step();
    EXPECT_TRUE(first.lock()->getFlame()->isLit());
    EXPECT_FALSE(first.lock()->isLit());
    level.step();
    ASSERT_TRUE(first.lock()->isLit());
    const int lightTime = static_cast<int>(first.lock()->getStartTime().getMilliseconds());
    EXPECT_EQ(lightTime, stepMs);
    EXPECT_FALSE(second.lock()->isLit());

    // The phase 4 of a step sees the world time before the step.
    level.stepUntil(lightTime + 1000);
    ASSERT_FALSE(first.expired());
    EXPECT_FALSE(plate->isOn());
    level.step();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(plate->isOn());
    ASSERT_FALSE(second.expired());
    ASSERT_TRUE(second.lock()->isLit());
    EXPECT_FALSE(second.lock()->getFlame()->isLit());
    const int secondStart = static_cast<int>(second.lock()->getStartTime().getMilliseconds());
    EXPECT_GE(secondStart, lightTime + 1000);

    level.stepUntil(secondStart + 1000);
    EXPECT_FALSE(second.expired());
    level.step();
    EXPECT_TRUE(second.expired());
    // One flip per blast.
    EXPECT_FALSE(plate->isOn());
}

// The flash period slides from the maximum at ignition to the minimum at the
// end; a fuse or a period of no length gives no NaN.
TEST(FuseBomb, TheGlowFlashesFasterAndFasterAndNeverTurnsNaN) {
    struct Case {
        double fuseMs;
        double minPeriod;
        int elapsedMs;
        double expected;
    };
    const double twoPi = 6.283185307179586;
    const Case cases[] = {
        {1000, 0.2, 0, 0.0},
        // f = 0.204: period 0.8 - 0.6 f.
        {1000, 0.2, 204, std::sin(twoPi * 0.204 / (0.8 - 0.6 * 0.204))},
        {1000, 0.2, 510, std::sin(twoPi * 0.510 / (0.8 - 0.6 * 0.510))},
        // Past the end the period stays at the minimum.
        {1000, 0.2, 1020, std::sin(twoPi * 1.020 / 0.2)},
        // No fuse: at the minimum period from the start.
        {0, 0.2, 34, std::sin(twoPi * 0.034 / 0.2)},
        // A period of nothing: steadily bright.
        {1000, 0.0, 1020, 1.0},
        {0, 0.0, 0, 1.0},
    };
    for (const Case& c : cases) {
        BombLevel level;
        level.set("fuseBomb.fuseDuration", c.fuseMs);
        level.set("fuseBomb.minFlashPeriodSecs", c.minPeriod);
        level.load(header);
        auto bomb = std::make_shared<FuseBomb>();
        EXPECT_EQ(bomb->getFlashValue(), 0.0f);
        bomb->startFuse();
        level.step(c.elapsedMs / stepMs);
        const float value = bomb->getFlashValue();
        EXPECT_FALSE(std::isnan(value)) << c.fuseMs << " " << c.minPeriod << " " << c.elapsedMs;
        EXPECT_NEAR(value, c.expected, 1e-5) << c.fuseMs << " " << c.minPeriod << " " << c.elapsedMs;
    }
}

TEST(ImpactBomb, TheFirstStrikeStartsItLaterOnesAreRefusedAndItExplodesOneFuseLater) {
    BombLevel level;
    level.load(std::string(header) + "type: {ImpactBomb}\nobj: 1 < origin: (300,100) >\nobj: 2 < origin: (360,100) >\n");
    std::weak_ptr<ImpactBomb> bomb = level.object<ImpactBomb>(1);
    std::weak_ptr<ImpactBomb> neighbour = level.object<ImpactBomb>(2);
    ASSERT_TRUE(bomb.lock() && neighbour.lock());
    ASSERT_TRUE(bomb.lock()->getEdgeRenderable());
    level.step(3);
    EXPECT_FALSE(bomb.lock()->isEdgeLit());
    EXPECT_EQ(bomb.lock()->getSpriteRenderable()->getRenderState().getColorPack().getGlowFactor().getAlpha(), 0.0f);

    std::shared_ptr<Physics::PhysicsBody> body = bomb.lock()->getBody();
    ASSERT_TRUE(bomb.lock()->acceptsImpact(body));
    bomb.lock()->impact(body);
    const int struckAt = static_cast<int>(level.world->getTime().getMilliseconds());
    level.step(5);
    EXPECT_TRUE(bomb.lock()->isEdgeLit());
    EXPECT_FALSE(bomb.lock()->acceptsImpact(body));
    body.reset();

    level.stepUntil(struckAt + 1000);
    EXPECT_FALSE(bomb.expired());
    level.step();
    EXPECT_TRUE(bomb.expired());
    // The blast struck the neighbour, whose fuse now runs.
    ASSERT_FALSE(neighbour.expired());
    EXPECT_TRUE(neighbour.lock()->isLit());
}

TEST(Lantern, BurnsFromTheStartWhenInitiallyLitElseWaitsForFire) {
    BombLevel level;
    level.load(std::string(header) +
               "type: {Lantern}\nobj: 1 < numProps: 1 origin: (200,100) >\n\t{InitiallyLit} 1\n"
               "obj: 2 < origin: (600,100) >\nobj: 3 < origin: (900,100) >\n"
               "type: {BasicTorch}\nobj: 4 < numProps: 1 origin: (610,100) >\n\t{InitiallyLit} 1\n");
    std::shared_ptr<Lantern> lit = level.object<Lantern>(1);
    std::shared_ptr<Lantern> nearFire = level.object<Lantern>(2);
    std::shared_ptr<Lantern> alone = level.object<Lantern>(3);
    ASSERT_TRUE(lit && nearFire && alone);
    ASSERT_TRUE(lit->getFlame() && nearFire->getFlame() && alone->getFlame());
    EXPECT_TRUE(lit->getFlame()->isLit());
    EXPECT_FALSE(nearFire->getFlame()->isLit());
    level.step(2);
    EXPECT_TRUE(nearFire->getFlame()->isLit());
    EXPECT_FALSE(alone->getFlame()->isLit());
    EXPECT_EQ(lit->getGrappleType(), TWObject::HoldableObject::GrappleGrab);
}

// Pipe 1 is wired to sender 5; pipe 2 makes impact bombs and has nothing
// wired to it.
TEST(SpawnPipe, KeepsOneBombInPlayWhileEnabled) {
    BombLevel level;
    level.load(std::string(header) +
               "type: {TestSender}\nobj: 5 < numProps: 1 >\n\t{receiver} 1\n\t{receiver} 1 {}\n"
               "type: {FuseBombSpawnPipe}\nobj: 1 < origin: (200,600) >\n"
               "type: {ImpactBombSpawnPipe}\nobj: 2 < origin: (600,600) >\n");
    std::shared_ptr<SpawnPipe> wired = level.object<SpawnPipe>(1);
    std::shared_ptr<SpawnPipe> free = level.object<SpawnPipe>(2);
    std::shared_ptr<ScriptedSender> sender = level.object<ScriptedSender>(5);
    ASSERT_TRUE(wired && free && sender);
    EXPECT_EQ(wired->getBombType(), SpawnPipe::FuseBombType);
    EXPECT_EQ(free->getBombType(), SpawnPipe::ImpactBombType);
    // The "spawnOrigin" of the pipe's shapes, 50 below its centre.
    EXPECT_EQ(wired->getSpawnPoint(), Vector2(200, 550));
    const auto glow = [](const SpawnPipe& pipe) {
        return pipe.getRenderable()->getRenderState().getColorPack().getGlowFactor().getAlpha();
    };

    level.step();
    EXPECT_FALSE(wired->getLastBomb());
    EXPECT_FLOAT_EQ(glow(*wired), 0.25f);
    ASSERT_TRUE(std::dynamic_pointer_cast<ImpactBomb>(free->getLastBomb()));
    EXPECT_FLOAT_EQ(glow(*free), 1.0f);

    sender->on = true;
    level.step();
    std::shared_ptr<FuseBomb> bomb = std::dynamic_pointer_cast<FuseBomb>(wired->getLastBomb());
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->getPosition(), Vector2(200, 550));
    EXPECT_FLOAT_EQ(glow(*wired), 1.0f);

    // Moved away, it is still the pipe's bomb: no second one.
    bomb->teleport(Vector2(800, 300));
    level.step(3);
    EXPECT_EQ(wired->getLastBomb(), bomb);

    std::weak_ptr<FuseBomb> gone = bomb;
    bomb->startFuse();
    bomb.reset();
    const int lit = static_cast<int>(level.world->getTime().getMilliseconds());
    level.stepUntil(lit + 1000);
    EXPECT_FALSE(gone.expired());
    level.step();
    EXPECT_TRUE(gone.expired());
    // The phase 4 that removed the bomb ran after the pipe's; the next one
    // makes the new bomb.
    level.step();
    ASSERT_TRUE(wired->getLastBomb());
    EXPECT_EQ(wired->getLastBomb()->getPosition(), Vector2(200, 550));
}

}  // namespace
