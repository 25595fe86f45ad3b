/*
 * Tests PhysicsWorld and the unit conversions beneath it. Lengths enter Box2D divided by 64, and
 * gravity is kept in world units across a reset. A reset leaves old bodies invalid, and destroying
 * a body takes its joints with it. The continuous pass is skipped past a count of awake dynamic
 * bodies, and a ray of no length is not cast.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PhysicsTestSupport.h"
#include "geometry/physics/DistanceJoint.h"
#include "geometry/physics/DistanceJointDef.h"
#include "geometry/physics/PhysicsUnits.h"

using namespace PhysicsTest;
using namespace Project::Spatial;

namespace {

// 160 / 64 = 2.5 and -1.5 * 64 = -96. toB2Vec2 and fromB2Vec2 copy coordinates without scaling,
// and toB2AABB sorts the corners (128, 64) and (-64, 0) into lower (-1, 0) and upper (2, 1).
TEST(PhysicsUnits, LengthsCrossIntoBox2DDividedBy64) {
    EXPECT_DOUBLE_EQ(64.0, physicsScale());
    EXPECT_FLOAT_EQ(2.5f, toPhysicsUnits(160.0));
    EXPECT_DOUBLE_EQ(-96.0, fromPhysicsUnits(-1.5f));
    b2Vec2 v = toPhysicsVector(Vector2(640, -320));
    EXPECT_FLOAT_EQ(10.0f, v.x);
    EXPECT_FLOAT_EQ(-5.0f, v.y);
    EXPECT_EQ(Vector2(64, 128), fromPhysicsVector(b2Vec2(1, 2)));
    EXPECT_FLOAT_EQ(3.0f, toB2Vec2(Vector2(3, 4)).x);
    EXPECT_EQ(Vector2(3, 4), fromB2Vec2(b2Vec2(3, 4)));
    b2AABB box = toB2AABB(AlignedBox2D(Vector2(128, 64), Vector2(-64, 0)));
    EXPECT_FLOAT_EQ(-1.0f, box.lowerBound.x);
    EXPECT_FLOAT_EQ(0.0f, box.lowerBound.y);
    EXPECT_FLOAT_EQ(2.0f, box.upperBound.x);
    EXPECT_FLOAT_EQ(1.0f, box.upperBound.y);
}

TEST(PhysicsWorld, GravityIsGivenInWorldUnitsAndSurvivesAReset) {
    PhysicsWorld world;
    EXPECT_EQ(Vector2(0, 0), world.getGravity());
    world.setGravity(Vector2(0, 640));
    EXPECT_FLOAT_EQ(10.0f, world.getB2World()->GetGravity().y);
    // After the reset the Box2D world still reports 10, so the stored gravity is applied to it
    // again.
    world.reset();
    EXPECT_EQ(Vector2(0, 640), world.getGravity());
    EXPECT_FLOAT_EQ(10.0f, world.getB2World()->GetGravity().y);

    std::shared_ptr<PhysicsBody> box = makeBox(world, Vector2(0, 0), 32, 32);
    // With dt = 1/60, the velocity after step k is 640k/60, so after 60 steps y = 640 * (1 + ... +
    // 60) / 3600 = 640 * 1830 / 3600 ≈ 325.3, a little above the 320 of exact motion.
    stepFor(world, 60);
    // Box2D's steps of 1/60 s: velocity first, then position.
    EXPECT_NEAR(640.0 * (60 * 61 / 2) / 3600.0, box->getPosition().y(), 0.1);
}

TEST(PhysicsWorld, AResetCutsOldBodiesLoose) {
    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> old = makeBox(world, Vector2(0, 0), 32, 32);
    world.reset();
    EXPECT_FALSE(old->isValid());
    EXPECT_EQ(nullptr, old->getB2Body());
    std::shared_ptr<PhysicsBody> fresh = makeBox(world, Vector2(0, 0), 32, 32);
    old.reset();  // touches neither the new world nor the old one
    // Only the fresh body is counted in the current world.
    EXPECT_EQ(1, world.getB2World()->GetBodyCount());
    EXPECT_TRUE(fresh->isValid());
}

TEST(PhysicsWorld, DestroyingABodyTakesItsJointsFirst) {
    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> a = makeBox(world, Vector2(0, 0), 32, 32);
    std::shared_ptr<PhysicsBody> b = makeBox(world, Vector2(64, 0), 32, 32);
    DistanceJointDef def;
    def.setBodyA(a).setBodyB(b);
    std::shared_ptr<DistanceJoint> joint = world.createDistanceJoint(def);
    ASSERT_TRUE(joint);
    // The joint goes with body a: no joints remain, and only b is left.
    EXPECT_TRUE(world.destroyBody(a->getB2Body()));
    EXPECT_FALSE(joint->exists());
    EXPECT_EQ(0, world.getB2World()->GetJointCount());
    EXPECT_EQ(1, world.getB2World()->GetBodyCount());
    EXPECT_FALSE(world.destroyBody(a->getB2Body()));  // no longer tracked
    EXPECT_FALSE(world.destroyJoint(nullptr));
}

TEST(PhysicsWorld, TheContinuousPassRunsWhileFewDynamicBodiesAreAwake) {
    // Box2D's continuous pass costs about the square of the awake bodies a
    // step: past the limit the step goes without it.
    PhysicsWorld world;
    // Neither the static floor nor the kinematic belt counts toward the limit, since a step with
    // exactly maxContinuousAwakeBodies dynamic boxes is still continuous; one box more tips it
    // over.
    std::shared_ptr<PhysicsBody> floor =
        makeBody(world, b2_staticBody, Vector2(0, -64), AlignedBox2D(100000, 32, Vector2(0, 0)));
    std::shared_ptr<PhysicsBody> belt =
        makeBody(world, b2_kinematicBody, Vector2(0, 64), AlignedBox2D(64, 16, Vector2(0, 0)));
    std::vector<std::shared_ptr<PhysicsBody>> boxes;
    for (int i = 0; i < PhysicsWorld::maxContinuousAwakeBodies; ++i) {
        boxes.push_back(makeBox(world, Vector2(i * 64.0, 0), 32, 32));
    }
    stepFor(world, 1);
    EXPECT_TRUE(world.wasLastStepContinuous());
    boxes.push_back(makeBox(world, Vector2(-64, 0), 32, 32));
    stepFor(world, 1);
    EXPECT_FALSE(world.wasLastStepContinuous());
    // Bodies asleep or switched off count for nothing.
    boxes.back()->getB2Body()->SetEnabled(false);
    boxes.front()->getB2Body()->SetAwake(false);
    boxes[1]->getB2Body()->SetAwake(false);
    stepFor(world, 1);
    EXPECT_TRUE(world.wasLastStepContinuous());
}

class CountingRayCast : public b2RayCastCallback {
public:
    // Returning 1 tells Box2D not to clip the ray, so every fixture it crosses is reported.
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override {
        ++calls;
        return 1.0f;
    }
    int calls = 0;
};

TEST(PhysicsWorld, ARayOfNoLengthIsNotCast) {
    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> box = makeBox(world, Vector2(0, 0), 32, 32);
    CountingRayCast callback;
    world.rayCast(Vector2(0, 0), Vector2(0.001, 0), &callback);  // the same point in physics units
    EXPECT_EQ(0, callback.calls);
    // From -64 to 64 the ray crosses the box (x -16 to 16) once, giving one report.
    world.rayCast(Vector2(-64, 0), Vector2(64, 0), &callback);
    EXPECT_EQ(1, callback.calls);
}

}  // namespace
