// Crossbow arrows in a headless world: their flight laws, sticking in and
// following what they strike, leaving the world, the hit sound chosen by
// speed and the flame that may only catch fire from flames that are not
// arrows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/audio/Sound.h"
#include "foundation/audio/SoundProfile.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "geometry/collision/ListCollisionObject.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "object/fire/FlameObject.h"
#include "object/target/FixedKeplerBody.h"
#include "object/target/ImpactTarget.h"
#include "object/target/KeplerBodyManager.h"
#include "support/HeadlessLevel.h"
#include "weapon/ArrowIgniteFilter.h"
#include "weapon/ArrowProjectile.h"

using namespace Project;
using Math::Vector2;
using Timing::Time;
using TWWeapon::ArrowProjectile;

namespace {

// A box body that counts the impacts it takes.
class Target : public Physics::PhysicsParent, public TWWeapon::ImpactTarget {
public:
    void impact(std::weak_ptr<Physics::PhysicsBody>) override { ++impacts; }
    int impacts = 0;
};

class ArrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        level.set("crossbow.arrowFlyVanishTime", 1000.0);
        level.set("crossbow.arrowHitVanishTime", 500.0);
        level.set("crossbow.arrowFlameLength", 12.0);
        level.set("crossbow.arrowFlameAlpha", 0.8);
        level.set("crossbow.kepler.refAccel", 30.0);
        level.set("crossbow.kepler.refDist", 100.0);
        level.world->applySettings();
    }

    // A kinematic box 32 units wide whose left face stands at x = left.
    std::shared_ptr<Physics::PhysicsBody> box(double left) {
        Physics::BodyDef def;
        def.setType(b2_kinematicBody);
        std::shared_ptr<Physics::PhysicsBody> body = level.world->getPhysicsWorld().createBody(def);
        body->addShape(Spatial::AlignedBox2D(Vector2(left, -50), Vector2(left + 32, 50)), Physics::FixtureDef());
        return body;
    }

    // An arrow in the world (kept only by the world) flying right from the
    // origin; the test watches it through the returned weak reference.
    std::weak_ptr<ArrowProjectile> shoot(std::int32_t type, const Vector2& velocity) {
        auto arrow = std::make_shared<ArrowProjectile>(type, Vector2(0, 0), velocity);
        level.world->addObject(arrow, true);
        return arrow;
    }

    HeadlessLevel level;
};

TEST_F(ArrowTest, FlightLaws) {
    const Time step(20);
    const Vector2 v(100, 0);
    // No gravity and no kepler body yet: every arrow flies straight.
    for (std::int32_t type : {0, 1, 7}) EXPECT_EQ(v, ArrowProjectile::nextVelocity(type, Vector2(), v, step));

    level.set("physics.gravityAccel", -500.0);
    level.world->applySettings();
    const Vector2 fallen = ArrowProjectile::nextVelocity(0, Vector2(), v, step);
    EXPECT_NEAR(100.0, fallen.x(), 1e-9);
    EXPECT_NEAR(-10.0, fallen.y(), 1e-9);
    // Kepler arrows feel no gravity; with a body 100 units above they gain
    // the reference pull once per step, whatever the step's length.
    EXPECT_EQ(v, ArrowProjectile::nextVelocity(1, Vector2(), v, step));
    FixedKeplerBody body(Vector2(0, 100));
    for (int ms : {10, 40}) {
        const Vector2 pulled = ArrowProjectile::nextVelocity(1, Vector2(), v, Time(ms));
        EXPECT_NEAR(100.0, pulled.x(), 1e-9);
        EXPECT_NEAR(30.0, pulled.y(), 1e-9);
    }
    // A type that is no arrow keeps its velocity.
    EXPECT_EQ(v, ArrowProjectile::nextVelocity(5, Vector2(), v, step));
}

TEST_F(ArrowTest, AKeplerArrowBendsTowardTheBodyInFlight) {
    FixedKeplerBody body(Vector2(200, 100));
    std::weak_ptr<ArrowProjectile> arrow = shoot(1, Vector2(600, 0));
    level.step(20);
    ASSERT_FALSE(arrow.expired());
    EXPECT_GT(arrow.lock()->getVelocity().y(), 0.0);
    EXPECT_GT(arrow.lock()->getPosition().y(), 0.0);
}

// The arrow sticks where it struck, tells an owner that takes impacts, then
// rides along with the body, turned with it.
TEST_F(ArrowTest, ItSticksAndFollowsItsBody) {
    for (bool impactTarget : {true, false}) {
        SCOPED_TRACE(impactTarget);
        Target target;
        std::shared_ptr<Physics::PhysicsBody> body = box(100);
        if (impactTarget) target.addBody(body);
        std::weak_ptr<ArrowProjectile> arrow = shoot(0, Vector2(3000, 0));
        level.step(3);
        std::shared_ptr<ArrowProjectile> held = arrow.lock();
        ASSERT_TRUE(held);
        ASSERT_TRUE(held->isStuck());
        EXPECT_TRUE(held->getVelocity().isZero());
        EXPECT_NEAR(100.0, held->getPosition().x(), 1e-3);
        EXPECT_EQ(impactTarget ? 1 : 0, target.impacts);

        body->setPosition(body->getPosition() + Vector2(40, 25));
        level.step();
        EXPECT_NEAR(140.0, held->getPosition().x(), 1e-3);
        EXPECT_NEAR(25.0, held->getPosition().y(), 1e-3);
        EXPECT_NEAR(0.0, held->getRotation().radians(), 1e-6);
        EXPECT_EQ(impactTarget ? 1 : 0, target.impacts);
        if (impactTarget) target.removeBody(body.get());
        held.reset();
        level.world->clear();
    }
}

TEST_F(ArrowTest, ItLeavesTheWorldInTime) {
    // Flying into nothing: gone once the fly time has passed.
    std::weak_ptr<ArrowProjectile> flying = shoot(0, Vector2(100, 0));
    level.step(58);  // 986 ms
    EXPECT_FALSE(flying.expired());
    level.step(2);
    EXPECT_TRUE(flying.expired());

    // Stuck: the hit time replaces the fly time.
    std::shared_ptr<Physics::PhysicsBody> body = box(100);
    std::weak_ptr<ArrowProjectile> stuck = shoot(0, Vector2(3000, 0));
    level.step(2);
    ASSERT_TRUE(stuck.lock() && stuck.lock()->isStuck());
    level.step(28);
    EXPECT_FALSE(stuck.expired());
    level.step(2);
    EXPECT_TRUE(stuck.expired());

    // Its body destroyed: gone at the next step.
    std::weak_ptr<ArrowProjectile> orphan = shoot(0, Vector2(3000, 0));
    level.step(2);
    ASSERT_TRUE(orphan.lock() && orphan.lock()->isStuck());
    body.reset();
    level.step();
    EXPECT_TRUE(orphan.expired());
}

TEST_F(ArrowTest, TheHitSoundIsTheFirstKeyNotBelowTheSpeed) {
    for (const char* name : {"hit/soft", "hit/mid", "hit/hard"}) {
        // The sound map makes the sound from its profile (no file: no buffer).
        level.resources->getResourceMap(Resource::soundType)->add(std::make_shared<Audio::SoundProfile>(name), true);
    }
    auto map = std::make_shared<Resource::ResourcePathMap>("weapon/crossbowHitSoundMap");
    map->set("5", "hit/soft");
    map->set("10", "hit/mid");
    map->set("20", "hit/hard");
    map->set("loud", "hit/hard");  // not a number: skipped
    level.resources->getResourceMap(Resource::pathMapType)->add(map, true);

    const struct {
        double speed;
        const char* sound;
    } cases[] = {{3, "hit/soft"}, {7, "hit/mid"}, {10, "hit/mid"}, {20, "hit/hard"}, {25, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        std::shared_ptr<const Audio::Sound> sound = ArrowProjectile::findHitSound(c.speed);
        if (!c.sound) {
            EXPECT_FALSE(sound);
            continue;
        }
        ASSERT_TRUE(sound);
        EXPECT_EQ(c.sound, sound->getName());
    }
}

// The flame lies along the last step's path while the arrow flies, and
// shrinks to a small cold glow once it sticks.
TEST_F(ArrowTest, TheFlameCoversTheLastStepThenDims) {
    std::shared_ptr<Physics::PhysicsBody> body = box(100);
    std::weak_ptr<ArrowProjectile> arrow = shoot(0, Vector2(1000, 0));
    level.step();  // 17 units
    std::shared_ptr<ArrowProjectile> held = arrow.lock();
    ASSERT_TRUE(held);
    const std::shared_ptr<TWObject::FlameObject>& flame = held->getFlame();
    EXPECT_FALSE(flame->isLit());
    ASSERT_EQ(1u, flame->getCollisionObject()->getShapeCount());
    auto segment = std::dynamic_pointer_cast<const Spatial::LineSegment2D>(
        flame->getCollisionObject()->getShapes().next());
    ASSERT_TRUE(segment);
    EXPECT_NEAR(17.0, segment->getStart().x(), 1e-6);
    EXPECT_NEAR(0.0, segment->getEnd().x(), 1e-6);
    EXPECT_NEAR(8.5, flame->getFlameOrigin().x(), 1e-6);

    held->setLit(true);
    level.step(10);
    ASSERT_TRUE(held->isStuck());
    EXPECT_EQ(0u, flame->getCollisionObject()->getShapeCount());
    EXPECT_DOUBLE_EQ(6.0, flame->getLength());
    EXPECT_FALSE(flame->isIgnitable());
}

TEST_F(ArrowTest, ArrowFlamesLightOnlyFromFlamesThatAreNoArrows) {
    TWWeapon::ArrowIgniteFilter filter;
    TWObject::FlameObject torch{Vector2()};
    EXPECT_TRUE(filter.acceptsFlame(torch));
    torch.setFlag(TWObject::FlameObject::IgnitesOthers, false);
    EXPECT_FALSE(filter.acceptsFlame(torch));
    ArrowProjectile other(0, Vector2(), Vector2());
    EXPECT_TRUE(other.getFlame()->getFlag(TWObject::FlameObject::IgnitesOthers));
    EXPECT_FALSE(filter.acceptsFlame(*other.getFlame()));
}

}  // namespace
