/*
 * Exercises the distance, prismatic and mouse joint wrappers between a static anchor at the origin
 * and a 32 box hanging 128 below it. Each joint is built from a Def whose body setters take shared
 * or weak pointers, then created through the world, which returns an empty pointer when the bodies
 * cannot be used. Tests check how each joint behaves over many steps, how values convert between
 * world and physics units, and which parameters follow from the body's mass. They also check that
 * bad body pairs are refused, and that a joint goes away with its wrapper, with either body, or
 * with a world reset.
 */
#include <gtest/gtest.h>

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_mouse_joint.h>
#include <box2d/b2_prismatic_joint.h>

#include <cmath>
#include <memory>

#include "PhysicsTestSupport.h"
#include "geometry/physics/DistanceJoint.h"
#include "geometry/physics/DistanceJointDef.h"
#include "geometry/physics/MouseJoint.h"
#include "geometry/physics/MouseJointDef.h"
#include "geometry/physics/PrismaticJoint.h"
#include "geometry/physics/PrismaticJointDef.h"
#include "geometry/spatial/Circle.h"

using namespace PhysicsTest;
using namespace Project::Spatial;

namespace {

// A static anchor at the origin and a dynamic box hanging below it.
class Joints : public ::testing::Test {
protected:
    // The box starts exactly 128 below the anchor, which is the length the distance joints use, so
    // it begins at that length.
    Joints() {
        setStandardGravity(world);
        anchor = makeBody(world, b2_staticBody, Vector2(0, 0), Circle(Vector2(0, 0), 4), 0.0f);
        box = makeBox(world, Vector2(0, -128), 32, 32);
    }

    // Because the anchor sits at the origin, the box's distance from the origin is its distance
    // from the anchor.
    double boxDistance() const { return box->getPosition().length(); }

    PhysicsWorld world;
    std::shared_ptr<PhysicsBody> anchor;
    std::shared_ptr<PhysicsBody> box;
};

TEST_F(Joints, ADistanceJointWithOnlyALengthHoldsItsBodiesRigidly) {
    DistanceJointDef def;
    def.setBodyA(anchor).setBodyB(box);
    def.setLength(128);
    std::shared_ptr<DistanceJoint> joint = world.createDistanceJoint(def);
    ASSERT_TRUE(joint);
    box->setLinearVelocity(Vector2(256, 0));  // swings, but stays at its length
    stepFor(world, 120);
    EXPECT_NEAR(128.0, boxDistance(), 1.0);
}

TEST_F(Joints, ADistanceJointWithAFrequencyIsASpringThatCanBeMadeRigid) {
    DistanceJointDef def;
    def.setBodyA(anchor).setBodyB(box);
    def.setLength(128).setFrequency(1.0f).setDampingRatio(0.5f);
    std::shared_ptr<DistanceJoint> spring = world.createDistanceJoint(def);
    ASSERT_TRUE(spring);
    stepFor(world, 300);
    // The box's weight stretches the spring by g / omega^2: 640 / (2 pi)^2.
    double sag = 640.0 / (4.0 * M_PI * M_PI);
    EXPECT_NEAR(128.0 + sag, boxDistance(), 2.0);

    // A frequency of 0 makes the spring rigid and pulls the box back to 128; setting 1 again lets
    // it sag once more.
    spring->setFrequency(0.0f);
    box->setAwake(true);  // at rest by now, and retuning wakes nobody
    stepFor(world, 120);
    EXPECT_NEAR(128.0, boxDistance(), 1.0);
    spring->setFrequency(1.0f);
    box->setAwake(true);
    stepFor(world, 300);
    EXPECT_NEAR(128.0 + sag, boxDistance(), 2.0);
}

TEST_F(Joints, APrismaticJointKeepsItsLimitsAndDrivesItsMotor) {
    PrismaticJointDef def;
    def.setBodyA(anchor).setBodyB(box);
    // The axis (0, 5) is read as straight up, and the limits given high first are stored low first
    // in physics units: 64 becomes 1 and -64 becomes -1.
    def.setAxis(Vector2(0, 5)).setTranslationLimits(64, -64).setEnableLimit(true);
    EXPECT_FLOAT_EQ(-1.0f, def.lowerTranslation);
    EXPECT_FLOAT_EQ(1.0f, def.upperTranslation);
    std::shared_ptr<PrismaticJoint> joint = world.createPrismaticJoint(def);
    ASSERT_TRUE(joint);
    // The limit is read back in world units.
    EXPECT_DOUBLE_EQ(64.0, joint->getUpperLimit());

    // Gravity pulls the box along the vertical axis down to the lower limit, so it does not drift
    // sideways.
    stepFor(world, 120);  // falls to the lower limit
    EXPECT_NEAR(-64.0, joint->getTranslation(), 1.0);
    EXPECT_NEAR(0.0, box->getPosition().x(), 0.01);

    joint->enableMotor(true);
    joint->setMaxMotorForce(1000.0f);
    joint->setMotorSpeed(64.0);
    stepFor(world, 30);
    // -32 is 32 units of travel from the lower limit at a motor speed of 64 units per second.
    EXPECT_NEAR(-32.0, joint->getTranslation(), 3.0);
    stepFor(world, 120);  // up to the upper limit
    EXPECT_NEAR(64.0, joint->getTranslation(), 1.0);
}

TEST_F(Joints, LimitsSetTheWrongWayRoundDoNotStopTheJoint) {
    PrismaticJointDef def;
    def.setBodyA(anchor).setBodyB(box);
    def.setLowerTranslation(64).setUpperTranslation(-64).setEnableLimit(true);
    std::shared_ptr<PrismaticJoint> joint = world.createPrismaticJoint(def);
    ASSERT_TRUE(joint);
    // The two limits are set separately in reverse order, and the upper limit still comes out as
    // 64, the larger of the two.
    EXPECT_DOUBLE_EQ(64.0, joint->getUpperLimit());
}

TEST_F(Joints, AMouseJointPullsItsBodyToTheTargetAndFollowsItsMass) {
    world.setGravity(Vector2(0, 0));
    MouseJointDef def;
    def.setBodyA(anchor).setBodyB(box);
    // The target starts where the box is and then moves to (128, 0). Gravity is off, so only the
    // joint moves the box, and the maximum force grows with the mass.
    def.setTarget(box->getPosition()).setMaxForce(1000.0f * box->getMass());
    std::shared_ptr<MouseJoint> joint = world.createMouseJoint(def);
    ASSERT_TRUE(joint);
    joint->setTarget(Vector2(128, 0));
    stepFor(world, 120);
    EXPECT_NEAR(128.0, box->getPosition().x(), 2.0);
    EXPECT_NEAR(0.0, box->getPosition().y(), 2.0);

    // 5 Hz and 0.7 by default: stiffness m * (2 pi 5)^2.
    auto b2Joint = static_cast<b2MouseJoint*>(joint->getB2Joint());
    // Box2D's mouse joint takes stiffness and damping, which the wrapper derives from the body's
    // mass. After a 64 circle with density is added, the stiffness still equals m times omega
    // squared and the damping equals 2 m times 0.7 times omega.
    const double omega = 2.0 * M_PI * 5.0;
    EXPECT_NEAR(box->getMass() * omega * omega, b2Joint->GetStiffness(), 0.01 * b2Joint->GetStiffness());
    box->addShape(Circle(Vector2(0, 0), 64), FixtureDef().setDensity(1.0f));
    EXPECT_NEAR(box->getMass() * omega * omega, b2Joint->GetStiffness(), 0.01 * b2Joint->GetStiffness());
    EXPECT_NEAR(2.0 * box->getMass() * 0.7 * omega, b2Joint->GetDamping(), 0.01 * b2Joint->GetDamping());
}

TEST_F(Joints, JointsNeedTwoDistinctLiveBodiesOfTheWorld) {
    // The shared_ptr returned by makeBox is dropped at the end of the statement, so only an
    // expired weak pointer remains.
    std::weak_ptr<PhysicsBody> expired = makeBox(world, Vector2(0, 0), 8, 8);
    ASSERT_TRUE(expired.expired());

    DistanceJointDef distance;
    distance.setBodyA(anchor).setBodyB(expired);
    // An expired body is stored as null.
    EXPECT_EQ(nullptr, distance.bodyB);
    EXPECT_FALSE(world.createDistanceJoint(distance));

    MouseJointDef mouse;
    mouse.setBodyA(expired).setBodyB(box);
    EXPECT_FALSE(world.createMouseJoint(mouse));

    PrismaticJointDef prismatic;
    // A joint from a body to itself is refused.
    prismatic.setBodyA(box).setBodyB(box);
    EXPECT_FALSE(world.createPrismaticJoint(prismatic));

    PhysicsWorld otherWorld;
    std::shared_ptr<PhysicsBody> stranger = makeBox(otherWorld, Vector2(0, 0), 8, 8);
    // A body from another world is refused as well, and none of the failed attempts leaves a Box2D
    // joint behind.
    distance.setBodyB(stranger);
    EXPECT_FALSE(world.createDistanceJoint(distance));
    EXPECT_EQ(0, world.getB2World()->GetJointCount());
}

TEST_F(Joints, AJointGoesWithItsWrapperOrWithABody) {
    DistanceJointDef def;
    def.setBodyA(anchor).setBodyB(box);
    std::shared_ptr<DistanceJoint> joint = world.createDistanceJoint(def);
    ASSERT_TRUE(joint);
    EXPECT_EQ(anchor, joint->getBodyA().lock());
    // Dropping the wrapper destroys the Box2D joint but leaves both bodies.
    joint.reset();
    EXPECT_EQ(0, world.getB2World()->GetJointCount());
    EXPECT_EQ(2, world.getB2World()->GetBodyCount());

    joint = world.createDistanceJoint(def);
    ASSERT_TRUE(joint);
    // Destroying a body takes its joints with it, so the wrapper reports that it no longer exists.
    box.reset();
    EXPECT_FALSE(joint->exists());
    EXPECT_EQ(0, world.getB2World()->GetJointCount());
    joint.reset();  // touches nothing
    EXPECT_EQ(1, world.getB2World()->GetBodyCount());
}

TEST_F(Joints, AResetInvalidatesJoints) {
    PrismaticJointDef def;
    def.setBodyA(anchor).setBodyB(box);
    std::shared_ptr<PrismaticJoint> joint = world.createPrismaticJoint(def);
    ASSERT_TRUE(joint);
    world.reset();
    EXPECT_FALSE(joint->exists());
    // After the reset, reads on the wrapper return 0 and a setter call is accepted.
    EXPECT_DOUBLE_EQ(0.0, joint->getTranslation());
    joint->setMotorSpeed(10.0);
    joint.reset();
    EXPECT_EQ(0, world.getB2World()->GetJointCount());
}

}  // namespace
