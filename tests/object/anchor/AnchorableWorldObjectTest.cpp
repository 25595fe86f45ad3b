// Objects riding on other bodies: they keep their place in the anchor's
// frame (or only their offset), never touch their anchor, and stay put when
// the anchor goes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "object/anchor/AnchorableWorldObject.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::TestBox;
using Math::Vector2;

namespace {

// An anchored object with a box body of its own, static unless said.
class Rider : public TWPhysics::AnchorableWorldObject {
public:
    Rider(const Vector2& position, double halfSize, b2BodyType type = b2_staticBody)
        : position(position), halfSize(halfSize), type(type) {}

    void addedToWorld(World::GameWorld& world) override {
        Physics::BodyDef def;
        def.setType(type).setPosition(position);
        std::shared_ptr<Physics::PhysicsBody> body = world.getPhysicsWorld().createBody(def);
        Physics::FixtureDef fixture;
        fixture.setDensity(1);
        body->addShape(Spatial::AlignedBox2D(2 * halfSize, 2 * halfSize, Vector2()), fixture);
        addBody(body);
    }

    Vector2 position;
    double halfSize;
    b2BodyType type;
};

class AnchorTest : public ::testing::Test {
protected:
    // A box entered into the world by hand, as the level loader would.
    std::shared_ptr<TestBox> addBox(const Vector2& at, const TestBox::Setup& setup) {
        auto box = std::make_shared<TestBox>(setup);
        box->position = at;
        level.world->addObject(box, true);
        return box;
    }

    std::shared_ptr<Rider> addRider(const Vector2& at, double halfSize, b2BodyType type = b2_staticBody) {
        auto rider = std::make_shared<Rider>(at, halfSize, type);
        level.world->addObject(rider, true);
        return rider;
    }

    HeadlessLevel level;
};

void expectNear(const Vector2& expected, const Vector2& actual, double tolerance) {
    EXPECT_NEAR(expected.x(), actual.x(), tolerance);
    EXPECT_NEAR(expected.y(), actual.y(), tolerance);
}

TEST_F(AnchorTest, KeepsItsPlaceOnAMovingSpinningAnchor) {
    TestBox::Setup spinning;
    spinning.type = b2_kinematicBody;
    spinning.velocity = Vector2(30, 10);
    spinning.angularVelocity = 1.5;
    std::shared_ptr<TestBox> anchor = addBox(Vector2(200, 200), spinning);
    anchor->body->setAngle(Math::Angle(0.3));
    std::shared_ptr<Rider> turning = addRider(Vector2(300, 200), 8);
    turning->getBody()->setAngle(Math::Angle(0.5));
    std::shared_ptr<Rider> sliding = addRider(Vector2(200, 120), 8);
    sliding->setRotateWithAnchor(false);
    turning->setAnchorParent(anchor);
    sliding->setAnchorParent(anchor);
    const Vector2 local = anchor->body->getLocalPoint(Vector2(300, 200));

    level.step(40);

    // Turning with the anchor: the same point of the anchor's frame, the
    // same angle relative to it.
    expectNear(anchor->body->getWorldPoint(local), turning->getBody()->getPosition(), 1e-3);
    EXPECT_NEAR(Math::Angle(anchor->body->getAngle().radians() + 0.2).radians(),
                turning->getBody()->getAngle().radians(), 1e-4);
    // Only moved: the same world offset from the anchor's origin, its own angle.
    expectNear(anchor->body->getPosition() + Vector2(0, -80), sliding->getBody()->getPosition(), 1e-3);
    EXPECT_EQ(0.0, sliding->getBody()->getAngle().radians());
    // The anchor really went somewhere and turned.
    EXPECT_GT(anchor->body->getPosition().x(), 215.0);
    EXPECT_GT(anchor->body->getAngle().radians(), 1.0);
}

TEST_F(AnchorTest, ThePlacementIsTheOneTakenWhenTheAnchorWasSet) {
    TestBox::Setup still;
    still.type = b2_kinematicBody;
    std::shared_ptr<TestBox> anchor = addBox(Vector2(100, 100), still);
    std::shared_ptr<Rider> rider = addRider(Vector2(140, 100), 4);
    rider->setAnchorParent(anchor);
    EXPECT_TRUE(rider->isOffsetCaptured());
    anchor->body->setPosition(Vector2(300, 50));
    level.step();
    expectNear(Vector2(340, 50), rider->getBody()->getPosition(), 1e-3);
}

TEST_F(AnchorTest, StaysWhereItWasWhenTheAnchorGoes) {
    TestBox::Setup moving;
    moving.type = b2_kinematicBody;
    moving.velocity = Vector2(60, 0);
    std::shared_ptr<TestBox> anchor = addBox(Vector2(100, 100), moving);
    std::shared_ptr<Rider> rider = addRider(Vector2(100, 150), 4);
    rider->setAnchorParent(anchor);
    level.step(10);
    const Vector2 last = rider->getBody()->getPosition();
    EXPECT_GT(last.x(), 105.0);

    level.world->removeObject(anchor.get());
    anchor.reset();
    level.step(10);
    expectNear(last, rider->getBody()->getPosition(), 1e-9);
}

TEST_F(AnchorTest, NeverTouchesItsAnchorButStopsWhatFallsOnIt) {
    level.set("physics.gravityAccel", -640.0);
    level.world->applySettings();
    Physics::FixtureDef floorDef;
    level.world->addStaticShape(Spatial::AlignedBox2D(Vector2(-400, -20), Vector2(400, 0)), floorDef);

    // A crate resting on the floor carries two static riders that overlap
    // it: without the anchor's pre-solve they would shove it aside.
    TestBox::Setup crate;
    crate.halfWidth = 40;
    crate.halfHeight = 16;
    std::shared_ptr<TestBox> anchor = addBox(Vector2(0, 16), crate);
    std::shared_ptr<Rider> left = addRider(Vector2(-30, 30), 12);
    std::shared_ptr<Rider> right = addRider(Vector2(30, 30), 12);
    left->setAnchorParent(anchor);
    right->setAnchorParent(anchor);
    // A prop dropped onto the right rider lands on it.
    std::shared_ptr<TestBox> dropped = addBox(Vector2(30, 120), TestBox::Setup());

    level.step(90);
    EXPECT_NEAR(0.0, anchor->body->getPosition().x(), 0.5);
    // Box2D keeps resting bodies about a unit apart.
    EXPECT_NEAR(16.0, anchor->body->getPosition().y(), 1.5);
    EXPECT_NEAR(0.0, anchor->body->getAngle().distanceTo(Math::Angle()).radians(), 1e-3);
    // On the rider, whose top is at 42, not on the crate (32) below it.
    EXPECT_NEAR(58.0, dropped->body->getPosition().y(), 2.5);
}

}  // namespace
