/*
 * Checks that PhysicsBody speaks in world units while Box2D holds physics units. It also checks
 * that out-of-range values, shapes Box2D would reject and bad mass data are filtered before they
 * reach Box2D, and that a ShapeList entry's text can carry fixture settings. A body left invalid
 * by a world reset is shown to ignore every call. The PhysicsParent test covers ownership: the
 * parent keeps its bodies alive, a body can have only one parent, and a main body is reported only
 * when it is the only one or has been set.
 */
#include <gtest/gtest.h>

#include <box2d/b2_fixture.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "PhysicsTestSupport.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ConvexPolygon2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/Vertex2D.h"

using namespace PhysicsTest;
using namespace Project::Spatial;
using Project::Math::Angle;
using Project::Math::AngleDelta;

namespace {

// Compares each component within a tolerance, because the round trip through float physics units
// is not exact.
void expectNear(const Vector2& expected, const Vector2& actual, double tolerance = 1e-3) {
    EXPECT_NEAR(expected.x(), actual.x(), tolerance);
    EXPECT_NEAR(expected.y(), actual.y(), tolerance);
}

TEST(PhysicsBody, SpeaksInWorldUnits) {
    PhysicsWorld world;
    BodyDef def;
    // 640 world units become 10 physics units, at 64 world units per physics unit.
    def.setType(b2_dynamicBody).setPosition(Vector2(640, 320)).setAngle(Angle(Project::Math::PI / 2));
    EXPECT_FLOAT_EQ(10.0f, def.position.x);
    std::shared_ptr<PhysicsBody> body = world.createBody(def);
    ASSERT_TRUE(body);
    // The body hands out a weak pointer to itself, and its Box2D body maps back to the wrapper.
    EXPECT_EQ(body, body->getSelf().lock());
    EXPECT_EQ(body.get(), physicsBodyOf(body->getB2Body()));
    expectNear(Vector2(640, 320), body->getPosition());
    EXPECT_NEAR(Project::Math::PI / 2, body->getAngle().radians(), 1e-6);

    // The body's x axis points up: a local point to its right lies above.
    expectNear(Vector2(640, 384), body->getWorldPoint(Vector2(64, 0)));
    // getLocalPoint undoes getWorldPoint.
    expectNear(Vector2(64, 0), body->getLocalPoint(Vector2(640, 384)));

    // Setting the position keeps the angle, and setting the angle keeps the position.
    body->setPosition(Vector2(-64, 0));
    EXPECT_NEAR(Project::Math::PI / 2, body->getAngle().radians(), 1e-6);
    body->setAngle(Angle(0.0));
    expectNear(Vector2(-64, 0), body->getPosition());

    body->setLinearVelocity(Vector2(128, -64));
    // 128 world units per second is 2 in Box2D's units.
    EXPECT_FLOAT_EQ(2.0f, body->getB2Body()->GetLinearVelocity().x);
    // true selects y, so only y changes to 32 and x keeps its 128.
    body->setLinearVelocityComponent(true, 32);
    EXPECT_DOUBLE_EQ(128.0, body->getLinearVelocityComponent(false));
    EXPECT_DOUBLE_EQ(32.0, body->getLinearVelocityComponent(true));
    body->clearLinearVelocity();
    expectNear(Vector2(0, 0), body->getLinearVelocity());
    body->setAngularVelocity(AngleDelta(-1.5));
    EXPECT_DOUBLE_EQ(-1.5, body->getAngularVelocity().radians());
}

TEST(PhysicsBody, ValuesBeyondThePhysicsRangeNeverReachBox2D) {
    // Box2D aborts on a body whose position is not finite, and a value past
    // the range turns infinite once narrowed to its floats.
    const double inf = std::numeric_limits<double>::infinity();
    // The four places are refused: one beyond the float range, one beyond the accepted range, one
    // infinite and one NaN.
    const double far = Project::Physics::maxWorldCoordinate() * 2.0;
    PhysicsWorld world;
    for (const Vector2& place : {Vector2(1e41, 0), Vector2(0, far), Vector2(-inf, 0), Vector2(std::nan(""), 0)}) {
        BodyDef def;
        def.setType(b2_dynamicBody).setPosition(place);
        EXPECT_FALSE(world.createBody(def)) << place.x() << " " << place.y();
    }
    BodyDef def;
    def.setType(b2_dynamicBody).setPosition(Vector2(64, 64));
    std::shared_ptr<PhysicsBody> body = world.createBody(def);
    ASSERT_TRUE(body);
    body->addShape(Circle(Vector2(0, 0), 16), FixtureDef());
    body->addShape(Circle(Vector2(far, 0), 16), FixtureDef());  // skipped
    int fixtures = 0;
    for (const b2Fixture* f = body->getB2Body()->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
    // Only the in-range circle became a fixture.
    EXPECT_EQ(1, fixtures);
    // Every out-of-range setter and force is ignored, so after one step the body stays within a
    // unit of its start and its state stays finite.
    body->setPosition(Vector2(far, 0));
    body->setLinearVelocity(Vector2(0, inf));
    body->setAngle(Angle(std::nan("")));
    body->applyForceToCenter(Vector2(inf, 0));
    world.step(Project::Timing::Time(1.0 / 60.0));
    expectNear(Vector2(64, 64), body->getPosition(), 1.0);
    EXPECT_TRUE(body->getB2Body()->GetLinearVelocity().IsValid());
    EXPECT_TRUE(std::isfinite(body->getAngle().radians()));
}

TEST(PhysicsBody, ShapeListEntriesReadTheirFixtureBlocks) {
    // Entry 0 has no fixture block and gets the defaults. Entry 1 sets only friction, and entry 2
    // has text before its block and sets the filter, density and restitution by name. Entry 3 is
    // not solid, so it adds no fixture, which leaves three fixtures.
    ShapeList list("test/list");
    AlignedBox2D box(Vector2(0, 0), Vector2(64, 64));
    for (int i = 0; i < 4; ++i) list.addShape(box, "box");
    list.setEntryText(0, "a plain entry");
    list.setEntryText(1, "fixtureDef: < friction: 0.5 >");
    list.setEntryText(2, "note fixtureDef: < category: wall mask: {player prop} density: 2 restitution: 0.25 >");
    list.setEntrySolid(3, false);

    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> body = world.createBody(BodyDef().setType(b2_dynamicBody));
    body->addShapeList(list);
    ASSERT_EQ(3, fixtureCount(*body));

    // Box2D lists the newest fixture first.
    std::vector<const b2Fixture*> fixtures;
    // Inserting each fixture at the front reverses Box2D's list back into entry order.
    for (const b2Fixture* f = body->getB2Body()->GetFixtureList(); f; f = f->GetNext()) fixtures.insert(fixtures.begin(), f);
    // The plain entry gets Box2D's defaults: friction 0.2, category 1 and a mask with all 16 bits
    // set.
    EXPECT_FLOAT_EQ(0.2f, fixtures[0]->GetFriction());
    EXPECT_EQ(1, fixtures[0]->GetFilterData().categoryBits);
    EXPECT_EQ(0xFFFF, fixtures[0]->GetFilterData().maskBits);
    EXPECT_FLOAT_EQ(0.5f, fixtures[1]->GetFriction());
    // A block that names no category or mask leaves both at 0, unlike an entry with no block at
    // all.
    EXPECT_EQ(0, fixtures[1]->GetFilterData().categoryBits);
    EXPECT_EQ(0, fixtures[1]->GetFilterData().maskBits);
    EXPECT_FLOAT_EQ(0.2f, fixtures[2]->GetFriction());
    EXPECT_FLOAT_EQ(0.25f, fixtures[2]->GetRestitution());
    EXPECT_FLOAT_EQ(2.0f, fixtures[2]->GetDensity());
    // The category and mask names in the block are turned into bits.
    EXPECT_EQ(2, fixtures[2]->GetFilterData().categoryBits);
    EXPECT_EQ(5, fixtures[2]->GetFilterData().maskBits);
    for (const b2Fixture* f : fixtures) EXPECT_EQ(body.get(), physicsBodyOf(f));
}

TEST(PhysicsBody, ShapesBox2DWouldRefuseAreSkippedOrSizedUp) {
    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> body = world.createBody(BodyDef().setType(b2_dynamicBody));
    // Nine vertices are more than a Box2D polygon holds by default, and a needle this thin is
    // degenerate, so neither shape becomes a fixture.
    std::vector<Vector2> nine = {{0, 0}, {40, -10}, {80, 0}, {90, 40}, {80, 80}, {40, 90}, {0, 80}, {-10, 60}, {-10, 20}};
    std::vector<Vector2> needle = {{0, 0}, {100, 0}, {50, 1e-6}};
    body->addShape(ConvexPolygon2D(pointsOf(nine)), FixtureDef().setDensity(1.0f));
    body->addShape(ConvexPolygon2D(pointsOf(needle)), FixtureDef().setDensity(1.0f));
    EXPECT_EQ(0, fixtureCount(*body));

    // Flat boxes, and a point far from the origin, on a dynamic body with
    // density: each would fail one of Box2D's mass checks.
    body->addShape(AlignedBox2D(Vector2(0, 0), Vector2(64, 0)), FixtureDef().setDensity(1.0f));
    // A flat box, a zero-size box at 6400 and a point at (6400, 6400) each still become a fixture,
    // so these shapes are sized up rather than skipped.
    body->addShape(AlignedBox2D(Vector2(6400, 0), Vector2(6400, 0)), FixtureDef().setDensity(1.0f));
    std::shared_ptr<PhysicsBody> point = world.createBody(BodyDef().setType(b2_dynamicBody));
    point->addShape(Vertex2D(Vector2(6400, 6400)), FixtureDef().setDensity(1.0f));
    std::shared_ptr<PhysicsBody> far = world.createBody(BodyDef().setType(b2_dynamicBody));
    far->addShape(AlignedBox2D(Vector2(6400, 0), Vector2(6400, 0)), FixtureDef().setDensity(1.0f));
    EXPECT_EQ(2, fixtureCount(*body));
    EXPECT_GT(body->getMass(), 0.0f);
    EXPECT_EQ(1, fixtureCount(*point));
    EXPECT_EQ(1, fixtureCount(*far));
    // The mass data is not applied as given, so the local centre stays at 0, and the two steps
    // show that the world still runs afterwards.
    b2MassData impossible;
    impossible.mass = 1.0f;
    impossible.center.Set(100.0f, 0.0f);
    impossible.I = 1.0f;  // about the origin: less than the centre's offset alone gives
    far->setMassData(impossible);
    EXPECT_FLOAT_EQ(0.0f, far->getB2Body()->GetLocalCenter().x);
    stepFor(world, 2);
}

TEST(PhysicsBody, AnInvalidBodyIgnoresEverything) {
    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> body = makeBox(world, Vector2(64, 64), 32, 32);
    // After the reset, every setter is ignored and every reader returns zero or false.
    world.reset();
    body->setPosition(Vector2(1, 1));
    body->setActive(false);
    body->applyForceToCenter(Vector2(1, 0));
    body->addShape(Circle(Vector2(0, 0), 8), FixtureDef());
    EXPECT_EQ(Vector2(0, 0), body->getPosition());
    EXPECT_FALSE(body->isActive());
    EXPECT_FLOAT_EQ(0.0f, body->getMass());
}

// Makes the protected setMainBody public for this test.
class Holder : public PhysicsParent {
public:
    using PhysicsParent::setMainBody;
};

TEST(PhysicsParent, OwnsItsBodiesAndNamesTheOnlyOrMainOne) {
    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> first = makeBox(world, Vector2(0, 0), 8, 8);
    std::shared_ptr<PhysicsBody> second = makeBox(world, Vector2(64, 0), 8, 8);
    auto holder = std::make_unique<Holder>();

    EXPECT_FALSE(holder->getBody());
    EXPECT_FALSE(holder->addBody(nullptr));
    ASSERT_TRUE(holder->addBody(first));
    EXPECT_EQ(holder.get(), first->getParent());
    EXPECT_EQ(first, holder->getBody());
    EXPECT_FALSE(holder->addBody(first));  // already has a parent
    ASSERT_TRUE(holder->addBody(second));
    EXPECT_FALSE(holder->getBody());  // two bodies, no main one
    holder->setMainBody(second.get());
    EXPECT_EQ(second, holder->getBody());

    // Removing a body clears its parent, and it succeeds only once.
    EXPECT_TRUE(holder->removeBody(second.get()));
    EXPECT_EQ(nullptr, second->getParent());
    EXPECT_FALSE(holder->removeBody(second.get()));

    std::weak_ptr<PhysicsBody> owned = first;
    first.reset();
    EXPECT_FALSE(owned.expired());  // the parent keeps it
    std::shared_ptr<PhysicsBody> kept = owned.lock();
    holder.reset();
    EXPECT_EQ(nullptr, kept->getParent());  // outlives its parent without a dangling pointer

    // The reset leaves the kept body invalid, so even a new parent refuses it.
    world.reset();
    Holder late;
    EXPECT_FALSE(late.addBody(kept));  // invalid
}

}  // namespace
