// A point projectile stepped through a real Box2D world: two walls across
// its flight, the nearer of which may be refused in several ways.
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <memory>
#include <vector>

#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/BodySet.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/FixtureFilter.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "weapon/PointProjectile.h"

using namespace Project;
using Project::Math::Vector2;
using Project::Timing::Time;

namespace {

// Records what the base tells it and can refuse one body.
class Probe : public TWObject::PointProjectile {
public:
    std::vector<Vector2> moves;  // the old positions onMoved was given
    std::vector<Vector2> hits;   // the hit points onHit was given
    const b2Body* refused = nullptr;

protected:
    void onMoved(const Vector2& oldPosition) override { moves.push_back(oldPosition); }
    void onHit(const Physics::RayCastHit& hit) override { hits.push_back(hit.getPoint()); }
    bool acceptHit(const Physics::RayCastHit& candidate) override {
        return candidate.getFixture()->GetBody() != refused;
    }
};

class PointProjectileTest : public ::testing::Test {
protected:
    void SetUp() override { build(); }

    // A fresh world with the two walls and the probe in it.
    void build() {
        world = std::make_shared<World::GameWorld>();
        World::GameWorld::setInstance(world);
        // Walls 16 units thick whose left faces stand at x = 100 and x = 200.
        nearWall = wall(100, 2);
        farWall = wall(200, 2);
        probe = std::make_shared<Probe>();
        world->addObject(probe, true);
    }

    std::shared_ptr<Physics::PhysicsBody> wall(double left, std::uint16_t category) {
        std::shared_ptr<Physics::PhysicsBody> body = world->getPhysicsWorld().createBody(Physics::BodyDef());
        Physics::FixtureDef def;
        def.getFilter().categoryBits = category;
        body->addShape(Spatial::AlignedBox2D(Vector2(left, -50), Vector2(left + 16, 50)), def);
        return body;
    }

    // One step of 100 ms from x = 0 at 3000 units a second: a ray to x = 300.
    void fly() {
        probe->setPosition(Vector2(0, 0));
        probe->setVelocity(Vector2(3000, 0));
        world->runPhase(World::AfterPhysicsPhase, Time(100));
    }

    b2Fixture* fixtureOf(const std::shared_ptr<Physics::PhysicsBody>& body) {
        return body->getB2Body()->GetFixtureList();
    }

    std::shared_ptr<World::GameWorld> world;
    std::shared_ptr<Physics::PhysicsBody> nearWall;
    std::shared_ptr<Physics::PhysicsBody> farWall;
    std::shared_ptr<Probe> probe;
};

TEST_F(PointProjectileTest, AtRestNothingHappens) {
    probe->setPosition(Vector2(50, 0));
    world->runPhase(World::AfterPhysicsPhase, Time(100));
    EXPECT_EQ(Vector2(50, 0), probe->getPosition());
    EXPECT_TRUE(probe->moves.empty());
    EXPECT_TRUE(probe->hits.empty());
}

TEST_F(PointProjectileTest, AFreeFlightEndsAtTheStepsEnd) {
    probe->setPosition(Vector2(0, 200));  // above both walls
    probe->setVelocity(Vector2(3000, 0));
    world->runPhase(World::AfterPhysicsPhase, Time(100));
    EXPECT_EQ(Vector2(300, 200), probe->getPosition());
    ASSERT_EQ(1u, probe->moves.size());
    EXPECT_EQ(Vector2(0, 200), probe->moves[0]);
    EXPECT_TRUE(probe->hits.empty());
    EXPECT_FALSE(probe->getLastHit().hasHit());
}

// Whatever stops the nearer wall from counting, the ray goes on to the
// farther one; with ray casts off nothing is hit at all.
TEST_F(PointProjectileTest, TheNearestAcceptedWallStopsTheFlight) {
    enum Refusal { none, byAcceptHit, byFilter, byIgnoredBody, rayCastsOff };
    const struct {
        Refusal refusal;
        bool hit;
        double x;
    } cases[] = {
        {none, true, 100}, {byAcceptHit, true, 200}, {byFilter, true, 200}, {byIgnoredBody, true, 200},
        {rayCastsOff, false, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        build();
        if (c.refusal == byAcceptHit) probe->refused = nearWall->getB2Body();
        if (c.refusal == byFilter) {
            nearWall.reset();  // its body goes with it
            nearWall = wall(100, 4);  // a prop's category
            Physics::FixtureFilter walls;
            walls.setCategoryBits(2);
            probe->setFilter(walls);
        }
        if (c.refusal == byIgnoredBody) {
            Physics::BodySet ignored;
            ignored.addBody(nearWall);
            probe->setIgnoredBodies(ignored);
        }
        if (c.refusal == rayCastsOff) probe->setRayCastEnabled(false);
        fly();
        EXPECT_NEAR(c.x, probe->getPosition().x(), 1e-3);
        EXPECT_EQ(c.hit ? 1u : 0u, probe->hits.size());
        EXPECT_EQ(1u, probe->moves.size());
    }
}

// Box2D may report the fixtures on a ray in any order.
TEST_F(PointProjectileTest, TheNearerFixtureWinsInEitherReportOrder) {
    const b2Vec2 nearPoint = Physics::toPhysicsVector(Vector2(100, 0));
    const b2Vec2 farPoint = Physics::toPhysicsVector(Vector2(200, 0));
    const b2Vec2 normal(-1, 0);
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst);
        probe->castRay(Vector2(0, 500), Vector2(3000, 0), Time(100));  // a miss clears the last hit
        float clipped = 0;
        if (nearFirst) {
            clipped = probe->ReportFixture(fixtureOf(nearWall), nearPoint, normal, 1.0f / 3);
            EXPECT_FLOAT_EQ(1.0f / 3, probe->ReportFixture(fixtureOf(farWall), farPoint, normal, 2.0f / 3));
        } else {
            EXPECT_FLOAT_EQ(2.0f / 3, probe->ReportFixture(fixtureOf(farWall), farPoint, normal, 2.0f / 3));
            clipped = probe->ReportFixture(fixtureOf(nearWall), nearPoint, normal, 1.0f / 3);
        }
        EXPECT_FLOAT_EQ(1.0f / 3, clipped);
        EXPECT_EQ(fixtureOf(nearWall), probe->getLastHit().getFixture());
        EXPECT_NEAR(100, probe->getLastHit().getPoint().x(), 1e-3);
    }
    // A refused fixture leaves the ray as it was.
    probe->refused = farWall->getB2Body();
    EXPECT_FLOAT_EQ(-1.0f, probe->ReportFixture(fixtureOf(farWall), farPoint, normal, 0.5f));
}

}  // namespace
