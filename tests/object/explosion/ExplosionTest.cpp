// Explosions built headless in a world of test bodies: what their rays push
// and strike, what they announce, their smoke trails and how long they stay.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "foundation/event/ExplosionEvent.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/TypedObserver.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/physics/RayCastHit.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/world/WorldObject.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/SpriteArrayParticleType.h"
#include "object/explosion/Explosion.h"
#include "object/target/ExplosionTarget.h"
#include "object/target/ImpactTarget.h"
#include "support/ExplosionTestSupport.h"
#include "support/HeadlessLevel.h"

using namespace Project;
using Math::Vector2;
using TWObject::Explosion;
using TWObject::ExplosionParams;

namespace {

// A box body that records what explosions tell it: every force a ray
// brought, and the impacts it accepted.
class Target : public Physics::PhysicsParent,
               public World::WorldObject,
               public TWObject::ExplosionTarget,
               public TWWeapon::ImpactTarget {
public:
    Target(const Vector2& position, double halfWidth, double halfHeight, b2BodyType type) {
        World::GameWorld* world = World::GameWorld::getInstance();
        Physics::BodyDef def;
        def.setType(type).setPosition(position).setAllowSleep(false);
        body = world->getPhysicsWorld().createBody(def);
        Physics::FixtureDef fixture;
        fixture.setDensity(1);
        fixture.getFilter().categoryBits = Collision::CategoryProp;
        fixture.getFilter().maskBits = Collision::CategoryWall | Collision::CategoryProjectile;
        body->addShape(Spatial::AlignedBox2D(2 * halfWidth, 2 * halfHeight, Vector2()), fixture);
        addBody(body);
    }

    bool hitByExplosion(const Physics::RayCastHit&, Vector2& force) override {
        forces.push_back(force);
        return applyForce;
    }
    bool acceptsImpact(std::weak_ptr<Physics::PhysicsBody>) override {
        ++impactQuestions;
        return acceptImpact;
    }
    void impact(std::weak_ptr<Physics::PhysicsBody>) override { ++impacts; }

    std::shared_ptr<Physics::PhysicsBody> body;
    std::vector<Vector2> forces;
    int impactQuestions = 0;
    int impacts = 0;
    bool applyForce = true;
    bool acceptImpact = true;
};

class Heard : public Event::TypedObserver<Event::ExplosionEvent> {
public:
    void handleTyped(const std::shared_ptr<const Event::ExplosionEvent>& event) override { heard.push_back(event); }
    std::vector<std::shared_ptr<const Event::ExplosionEvent>> heard;
};

class ExplosionTest : public ::testing::Test {
protected:
    ExplosionTest() : events(std::make_shared<Event::GlobalEventHandler>()) {
        Event::GlobalEventHandler::setInstance(events);
        ExplosionSupport::setExplosionSettings(level);
        level.load("mapSize: (1024,768)\n");
    }
    ~ExplosionTest() override { Event::GlobalEventHandler::setInstance(nullptr); }

    std::shared_ptr<Target> target(const Vector2& position, double halfSize) {
        return target(position, halfSize, halfSize, b2_dynamicBody);
    }
    std::shared_ptr<Target> target(const Vector2& position, double halfWidth, double halfHeight, b2BodyType type) {
        auto made = std::make_shared<Target>(position, halfWidth, halfHeight, type);
        level.world->addObject(made, true);
        return made;
    }

    // The physics step after the blast, as the game loop runs it.
    void stepPhysics() { level.world->stepPhysics(Timing::Time(17)); }

    HeadlessLevel level;
    std::shared_ptr<Event::GlobalEventHandler> events;
};

TEST_F(ExplosionTest, RaysShareTheStrengthAndTheRayAtAngleZeroCountsTwice) {
    // Nine rays 45 degrees apart over eight steps: rays 0 and 8 both point
    // right, at the box on the x axis; ray 2 points up at the small box.
    std::shared_ptr<Target> right = target(Vector2(100, 0), 10);
    std::shared_ptr<Target> up = target(Vector2(0, 100), 10);
    std::shared_ptr<Target> far = target(Vector2(-400, 0), 10);
    std::shared_ptr<Explosion> blast = TWObject::createExplosion(Vector2(), 200, 900, ExplosionParams());
    ASSERT_TRUE(blast);

    ASSERT_EQ(right->forces.size(), 2u);
    for (const Vector2& force : right->forces) {
        EXPECT_NEAR(force.x(), 100.0, 1e-9);
        EXPECT_NEAR(force.y(), 0.0, 1e-9);
    }
    ASSERT_EQ(up->forces.size(), 1u);
    EXPECT_NEAR(up->forces[0].y(), 100.0, 1e-9);
    EXPECT_TRUE(far->forces.empty());

    const Container::Vector<Vector2> ends = blast->getRayEnds();
    ASSERT_EQ(ends.size(), 9u);
    EXPECT_NEAR(ends.get(0).x(), 90.0, 1e-3);
    EXPECT_NEAR(ends.get(8).x(), 90.0, 1e-3);
    EXPECT_NEAR(ends.get(2).y(), 90.0, 1e-3);
    // A free ray runs its full length.
    EXPECT_NEAR(ends.get(4).x(), -200.0, 1e-6);

    // A force for this step, not an impulse: nothing moves until the
    // physics steps, then the boxes fly away from the centre.
    EXPECT_EQ(right->body->getLinearVelocity().x(), 0.0);
    stepPhysics();
    EXPECT_GT(right->body->getLinearVelocity().x(), 0.0);
    EXPECT_GT(up->body->getLinearVelocity().y(), 0.0);
    // Twice the rays on a box of the same mass: twice the speed.
    EXPECT_NEAR(right->body->getLinearVelocity().x(), 2 * up->body->getLinearVelocity().y(), 1e-3);
}

TEST_F(ExplosionTest, EachParentIsStruckOnceAndARefusalIsFinal) {
    // A large box right next to the centre takes many rays.
    std::shared_ptr<Target> big = target(Vector2(60, 0), 40);
    std::shared_ptr<Target> refusing = target(Vector2(-60, 0), 40);
    refusing->acceptImpact = false;
    TWObject::createExplosion(Vector2(), 200, 900, ExplosionParams());
    EXPECT_GT(big->forces.size(), 2u);
    EXPECT_EQ(big->impactQuestions, 1);
    EXPECT_EQ(big->impacts, 1);
    EXPECT_EQ(refusing->impactQuestions, 1);
    EXPECT_EQ(refusing->impacts, 0);
    // Refused the impact, still pushed.
    stepPhysics();
    EXPECT_LT(refusing->body->getLinearVelocity().x(), 0.0);
}

TEST_F(ExplosionTest, ATargetMayKeepTheForceOffAndIgnoredBodiesAndSensorsDoNotShield) {
    std::shared_ptr<Target> keeping = target(Vector2(100, 0), 10);
    keeping->applyForce = false;
    // The bomb's own body sits on the centre; a sensor stands between the
    // centre and the box above.
    std::shared_ptr<Target> own = target(Vector2(), 15);
    std::shared_ptr<Target> above = target(Vector2(0, 100), 10);
    {
        Physics::BodyDef def;
        def.setType(b2_staticBody).setPosition(Vector2(0, 50));
        auto sensorBody = level.world->getPhysicsWorld().createBody(def);
        Physics::FixtureDef fixture;
        fixture.setSensor(true);
        fixture.getFilter().categoryBits = Collision::CategoryWall;
        fixture.getFilter().maskBits = Collision::CategoryExplosion;
        sensorBody->addShape(Spatial::AlignedBox2D(400, 10, Vector2()), fixture);
        own->addBody(sensorBody);
    }
    ExplosionParams params;
    params.ignoredBodies.addBody(own->body);
    TWObject::createExplosion(Vector2(), 200, 900, params);

    EXPECT_EQ(keeping->forces.size(), 2u);
    EXPECT_EQ(keeping->impacts, 1);
    EXPECT_TRUE(own->forces.empty());
    EXPECT_EQ(above->forces.size(), 1u);
    stepPhysics();
    EXPECT_EQ(keeping->body->getLinearVelocity().x(), 0.0);
    EXPECT_GT(above->body->getLinearVelocity().y(), 0.0);
}

TEST_F(ExplosionTest, AnnouncesItselfWithItsRayEndsAndRefusesANonPositiveRadius) {
    auto observer = std::make_shared<Heard>();
    events->addObserver(observer);
    std::vector<std::shared_ptr<const Event::ExplosionEvent>>& heard = observer->heard;
    target(Vector2(100, 0), 10);

    EXPECT_FALSE(TWObject::createExplosion(Vector2(), 0, 900, ExplosionParams()));
    EXPECT_FALSE(TWObject::createExplosion(Vector2(), -5, 900, ExplosionParams()));
    EXPECT_TRUE(heard.empty());

    std::shared_ptr<Explosion> blast = TWObject::createExplosion(Vector2(30, 40), 200, 900, ExplosionParams());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->getCenter(), Vector2(30, 40));
    EXPECT_EQ(heard[0]->getRadius(), 200.0);
    const Container::Vector<Vector2> ends = blast->getRayEnds();
    ASSERT_EQ(heard[0]->getRayEnds().size(), ends.size());
    for (std::uint32_t i = 0; i < ends.size(); ++i) EXPECT_EQ(heard[0]->getRayEnds().get(i), ends.get(i));
}

// A ray count below 2 would divide by zero and intervals of 0 would take a
// modulo by zero: the nearest valid value is used instead.
TEST_F(ExplosionTest, RayCountsAndIntervalsOutOfRangeTakeTheNearestValidValue) {
    struct Case {
        double rays;
        std::uint32_t expectedRays;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{-7, 2}, Case{2, 2}, Case{1e9, 1024}}) {
        level.set("physics.explosion.numRays", c.rays);
        level.set("physics.explosion.trailEmitIntervalHigh", 0.0);
        level.set("physics.explosion.radPartIntervalHigh", 0.0);
        std::shared_ptr<Explosion> blast = TWObject::createExplosion(Vector2(), 100, 50, ExplosionParams());
        ASSERT_TRUE(blast);
        EXPECT_EQ(blast->getRayEnds().size(), c.expectedRays) << c.rays;
        for (std::uint32_t i = 0; i < blast->getRayEnds().size(); ++i) {
            EXPECT_TRUE(std::isfinite(blast->getRayEnds().get(i).x())) << c.rays;
        }
    }
    level.step(3);
}

// Blasts past what one step may cast wait for a later step, then do all a
// blast does, with their trail time counted from then.
TEST_F(ExplosionTest, BlastsPastTheStepsRayBudgetCastInALaterStep) {
    level.set("physics.explosion.numRays", 1024.0);
    // Fixed, so that every blast reaches it alike.
    auto struck = target(Vector2(30, 0), 5, 5, b2_staticBody);
    const std::uint32_t perStep = Explosion::maxRaysPerStep() / 1024;
    std::vector<std::shared_ptr<Explosion>> blasts;
    for (std::uint32_t i = 0; i < perStep + 2; ++i) {
        blasts.push_back(TWObject::createExplosion(Vector2(), 100, 50, ExplosionParams()));
        ASSERT_TRUE(blasts.back());
        EXPECT_EQ(i >= perStep, blasts.back()->isWaiting()) << i;
        EXPECT_EQ(i >= perStep ? 0u : 1024u, blasts.back()->getRayEnds().size()) << i;
    }
    const std::size_t raysOnTarget = struck->forces.size() / perStep;
    ASSERT_GT(raysOnTarget, 0u);
    // Built between steps, they share the budget of the step that follows.
    level.step(1);
    EXPECT_EQ(perStep * raysOnTarget, struck->forces.size());
    level.step(1);
    for (const auto& blast : blasts) EXPECT_FALSE(blast->isWaiting());
    EXPECT_EQ((perStep + 2) * raysOnTarget, struck->forces.size());
    EXPECT_EQ(1024u, blasts.back()->getRayEnds().size());
    EXPECT_LT(blasts.front()->getEndTime(), blasts.back()->getEndTime());
    EXPECT_EQ(Explosion::maxRaysPerStep(), Explosion::rayBudget(*level.world).getMostInOneStep());

    // A world cleared for a new level starts a new budget, here in a step
    // whose budget its blasts had spent, with blasts still waiting.
    for (std::uint32_t i = 0; i < perStep + 1; ++i) TWObject::createExplosion(Vector2(), 100, 50, ExplosionParams());
    EXPECT_EQ(1u, Explosion::rayBudget(*level.world).getWaiting());
    blasts.clear();
    level.world->clear();
    EXPECT_EQ(0u, Explosion::rayBudget(*level.world).getMostInOneStep());
    EXPECT_FALSE(TWObject::createExplosion(Vector2(), 100, 50, ExplosionParams())->isWaiting());
}

// With smoke to show, the trails fly: shut in a box they bounce off its
// walls and fall under gravity, never leaving it. The blast leaves the
// world once the trail time is over (headless, its sound never plays).
TEST_F(ExplosionTest, TrailsBounceAndFallAndTheBlastLeavesAfterTheTrailTime) {
    auto particles = std::make_shared<Particle::GlobalParticleManager>();
    Particle::GlobalParticleManager::setInstance(particles);
    particles->addParticleLayer("fg");
    for (const char* name : {"explodeSmoke", "explodeRadSmoke"}) {
        particles->addParticleType(std::make_shared<Particle::SpriteArrayParticleType>(name));
    }
    level.set("physics.gravityAccel", -600.0);
    level.world->applySettings();
    // Walls 10 thick whose inner faces stand 50 from the centre.
    target(Vector2(60, 0), 10, 70, b2_staticBody);
    target(Vector2(-60, 0), 10, 70, b2_staticBody);
    target(Vector2(0, 60), 70, 10, b2_staticBody);
    target(Vector2(0, -60), 70, 10, b2_staticBody);

    std::shared_ptr<Explosion> blast = TWObject::createExplosion(Vector2(), 100, 50, ExplosionParams());
    ASSERT_TRUE(blast);
    ASSERT_EQ(blast->getTrailEmitters().size(), 3u);
    EXPECT_TRUE(particles->getParticleLayer("fg")->hasList("explodeRadSmoke"));
    std::weak_ptr<Explosion> weak = blast;
    blast.reset();

    // 300 units a second (the particle scale is 0.5 + 100 / 200): each
    // trail reaches a wall within a few steps.
    int bounces = 0;
    for (int i = 0; i < 25; ++i) {
        std::shared_ptr<Explosion> alive = weak.lock();
        ASSERT_TRUE(alive);
        std::vector<Vector2> before;
        for (std::uint32_t t = 0; t < 3; ++t) before.push_back(alive->getTrailEmitters().get(t).velocity);
        level.step();
        for (std::uint32_t t = 0; t < 3; ++t) {
            const Explosion::SmokeTrailEmitter& trail = alive->getTrailEmitters().get(t);
            EXPECT_LE(std::fabs(trail.position.x()), 50.0 + 1e-3) << i;
            EXPECT_LE(std::fabs(trail.position.y()), 50.0 + 1e-3) << i;
            const Vector2 fall = trail.velocity - before[t];
            // Gravity alone takes 600 * 0.017 off the vertical speed.
            if (std::fabs(fall.y() + 10.2) > 1e-6 || std::fabs(fall.x()) > 1e-6) ++bounces;
        }
    }
    EXPECT_GE(bounces, 3);
    // 500 ms of trails at 17 ms a step: gone in the first phase 4 that
    // sees the world time at 500 or later.
    level.step(5);
    EXPECT_FALSE(weak.expired());
    level.step(1);
    EXPECT_TRUE(weak.expired());
    Particle::GlobalParticleManager::setInstance(nullptr);
}

}  // namespace
