// Motor, spring and dynamic motor rails built by the level loader from the
// game's own types: where their rails lie, how their motors and springs
// move the platforms, when the end sounds play, and the motor's ramp.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/property/DoubleProperty.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingValue.h"
#include "geometry/physics/DistanceJoint.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PrismaticJoint.h"
#include "level/map/MapObject.h"
#include "object/mechanism/DynamicMotorRailObject.h"
#include "object/mechanism/MechanismFactory.h"
#include "object/mechanism/MechanismSupport.h"
#include "object/mechanism/MotorRailObject.h"
#include "object/mechanism/MotorRamp.h"
#include "object/mechanism/RailRenderable.h"
#include "object/mechanism/SpringRailObject.h"
#include "support/HeadlessLevel.h"

using namespace Project;
using Math::Vector2;
using TWObject::DynamicMotorRailObject;
using TWObject::MotorRailObject;
using TWObject::SpringRailObject;

namespace {

// A motor rail that notes its end sounds instead of playing them.
class ListeningMotorRail : public MotorRailObject {
public:
    // Records each requested sound index in call order, so a test can compare the whole sequence.
    // In the tests below, index 1 is asked for on reaching the end and index 0 on returning to the
    // start.
    void playSound(int index) override { sounds.push_back(index); }
    std::vector<int> sounds;
};

// Sender 3 drives the object's own input or, with a slot name, that slot;
// sender 4 drives the second slot when one is given.
std::string mechanismLevel(const std::string& type, const std::string& props, int propCount,
                           const std::string& slot3 = "", const std::string& slot4 = "") {
    // Builds map text in which the mechanism is always object 5 at (100,100), the id that
    // setSender and object<>(5) look up. Sender 3 is wired to it first; slot3 goes in the braces
    // after the receiver entries.
    std::string text = "mapSize: (2048,1024)\ntype: {TestSender}\n";
    text += "obj: 3 < numProps: 1 origin: (10,10) >\n\t{receiver} 1\n{receiver} 5\n{" + slot3 + "}\n";
    // The second sender is only written when a slot is given, so setSender(4, ...) is only usable
    // in levels built with slot4.
    if (!slot4.empty()) text += "obj: 4 < numProps: 1 origin: (10,20) >\n\t{receiver} 1\n{receiver} 5\n{" + slot4 + "}\n";
    // propCount must equal the number of property lines in props: 1 for "{SpeedFactor} 2", 2 for
    // AccelTime plus Directional, and 0 for an empty string.
    text += "type: {" + type + "}\nobj: 5 < numProps: " + std::to_string(propCount) + " origin: (100,100) >\n" + props;
    return text;
}

// Places the same object 5 at the same origin but with no sender at all, so nothing ever drives
// its input and it shows its unwired behaviour.
std::string unwiredLevel(const std::string& type, const std::string& props, int propCount) {
    return "mapSize: (2048,1024)\ntype: {" + type + "}\nobj: 5 < numProps: " + std::to_string(propCount) +
           " origin: (100,100) >\n" + props;
}

class RailObjectTest : public ::testing::Test {
protected:
    // Must be called before level.load, because the factory is consulted while the map is read.
    // Each mechanism is still made by the game's createMechanism. Only one that turns out to be a
    // motor rail is swapped for a ListeningMotorRail, so its sounds can be inspected; every other
    // type passes through as made.
    void useListeningMotorRails() {
        level.setFactory("Mechanism", [](const Map::MapObject& mapObject) {
            std::shared_ptr<TWObject::Mechanism> made = TWObject::createMechanism(mapObject);
            if (std::dynamic_pointer_cast<MotorRailObject>(made)) made = std::make_shared<ListeningMotorRail>();
            return TWMap::makeCreatedObject(made);
        });
    }

    // Shorthand for a body's position along the horizontal rails used throughout.
    double x(const std::shared_ptr<Physics::PhysicsBody>& body) const { return body->getPosition().x(); }

    // Fresh per test. Its constructor fixes the rail speed at 128 a second, the glow maximum at 4
    // and the rail lengths, which the expected numbers below rely on.
    MechanismLevel level;
};

// rampMotorSpeed takes the current speed, target, maximum, dt and ramp time. One step is the
// maximum times dt over the ramp time; a ramp time of 0 jumps straight to the target.
TEST(MotorRampTest, StepsTowardTheTarget) {
    struct Case {
        double speed, target, maxSpeed, accel, expected;
        const char* what;
    };
    // dt 0.1 s; with accel 1 s and max 100 one step is 10.
    const Case cases[] = {
        {0, 100, 100, 0, 100, "no ramp takes the target at once"},
        {0, 100, 100, 1, 10, "a ramp adds one step"},
        {95, 100, 100, 1, 100, "the last step stops at the maximum"},
        {150, 100, 100, 1, 150, "a faster speed of the same sign is kept"},
        {30, 0, 100, 1, 20, "stopping slows by one step"},
        {4, 0, 100, 1, 0, "a remainder below one step stops at 0, not past it"},
        {-4, 0, 100, 1, 0, "from either side"},
        {50, -100, 100, 0, -100, "reversing without ramp"},
        {50, -100, -100, 1, -100, "a reversed motor takes its target at once"},
        {0, 0, 100, 1, 0, "at rest and told to hold"},
    };
    for (const Case& c : cases) {
        // The case text is streamed so a failure names the case that broke.
        EXPECT_DOUBLE_EQ(c.expected, TWObject::rampMotorSpeed(c.speed, c.target, c.maxSpeed, 0.1, c.accel)) << c.what;
    }
}

TEST_F(RailObjectTest, AMotorRailRunsToItsEndAndPlaysTheFinishSoundOnce) {
    useListeningMotorRails();
    level.load(mechanismLevel("MotorRailObject", "\t{SpeedFactor} 2\n", 1));
    level.setSender(3, true);
    std::shared_ptr<ListeningMotorRail> rail = level.object<ListeningMotorRail>(5);
    ASSERT_TRUE(rail);
    // The rail is the type's "Rail" line from the map position.
    EXPECT_EQ(Vector2(100, 100), rail->getStart());
    // The motorRail type's "Rail" line is 256 long along +x, so the end lies 256 to the right of
    // the map origin.
    EXPECT_EQ(Vector2(356, 100), rail->getEnd());
    ASSERT_TRUE(rail->getPlatformBody());
    // The motor rail's platform is kinematic, so it follows its set velocity and is not pushed by
    // the physics world.
    EXPECT_EQ(b2_kinematicBody, rail->getPlatformBody()->getB2Body()->GetType());

    // 256 units at 2 x 128 a second: one second, 59 steps of 17 ms.
    int steps = 0;
    // The 200-step cap keeps the loop finite if the platform never reports the finish.
    while (!rail->isAtFinish() && steps < 200) {
        level.step();
        ++steps;
    }
    EXPECT_NEAR(59, steps, 1);
    // Sixty further steps show that the platform stays put at the end and that the finish sound is
    // not repeated.
    level.step(60);
    EXPECT_EQ(Vector2(356, 100), rail->getPlatformBody()->getPosition());
    EXPECT_EQ(Vector2(0, 0), rail->getPlatformBody()->getLinearVelocity());
    EXPECT_EQ(std::vector<int>({1}), rail->sounds);

    // Off: back to the start, which sounds once too.
    level.setSender(3, false);
    // 120 steps, about 2 s, is twice the one second the return needs.
    level.step(120);
    EXPECT_EQ(Vector2(100, 100), rail->getPlatformBody()->getPosition());
    EXPECT_EQ(std::vector<int>({1, 0}), rail->sounds);
}

// Sender 3 feeds moveForward and sender 4 feeds moveBackward. Directional makes the two slots
// choose the drive direction, and AccelTime sets the ramp.
TEST_F(RailObjectTest, AMotorRailRampsUpAndStopsDeadOnItsRail) {
    useListeningMotorRails();
    level.load(mechanismLevel("MotorRailObject", "\t{AccelTime} m170\n\t{Directional} 1\n", 2, "moveForward",
                              "moveBackward"));
    std::shared_ptr<ListeningMotorRail> rail = level.object<ListeningMotorRail>(5);
    ASSERT_TRUE(rail && rail->getPlatformBody());
    const std::shared_ptr<Physics::PhysicsBody> body = rail->getPlatformBody();
    level.setSender(3, true);
    level.step();
    // 170 ms to full speed: a tenth of 128 per step.
    EXPECT_NEAR(12.8, body->getLinearVelocity().x(), 1e-3);
    level.step(20);
    // After 21 steps the ten-step ramp has reached 128 and stops there rather than passing it.
    EXPECT_NEAR(128.0, body->getLinearVelocity().x(), 1e-3);
    // Both slots on: the target is 0, reached in ten steps and held there.
    level.setSender(4, true);
    // Ten steps of 12.8 bring 128 down to exactly 0, with no overshoot into reverse.
    level.step(10);
    EXPECT_EQ(0.0, body->getLinearVelocity().x());
    const double stoppedAt = x(body);
    level.step(10);
    EXPECT_EQ(stoppedAt, x(body));
    EXPECT_EQ(0, rail->getDriveDirection());
    // A teleport beyond the end lands on the end and stays.
    rail->teleport(Vector2(900, 300));
    level.step();
    EXPECT_EQ(Vector2(356, 100), body->getPosition());
    // reset puts the platform back at the rail's start immediately, without stepping.
    rail->reset();
    EXPECT_EQ(Vector2(100, 100), body->getPosition());
}

// With no sender the platform never leaves its start. The glow alpha here is the speed factor over
// railObject.maxGlowRailSpeedFactor (4): 2 gives 0.5, 20 is capped at 1 and -1 floors at 0.
TEST_F(RailObjectTest, AnUnwiredMotorRailStaysAtItsStartAndAGlowFollowsTheSpeedFactor) {
    level.load(unwiredLevel("MotorRailObject", "\t{SpeedFactor} 2\n", 1));
    std::shared_ptr<MotorRailObject> rail = level.object<MotorRailObject>(5);
    ASSERT_TRUE(rail && rail->getRailRenderable());
    level.step(30);
    EXPECT_EQ(Vector2(100, 100), rail->getPlatformBody()->getPosition());
    auto glow = [&] { return rail->getRailRenderable()->getRenderState().getColorPack().getGlowFactor().getAlpha(); };
    EXPECT_FLOAT_EQ(0.5f, glow());
    // The two spellings, "speedfactor" and "SpeedFactor", both reach the same property.
    rail->setProperty("speedfactor", Setting::SettingHandle(Setting::SettingValue(20.0)));
    EXPECT_FLOAT_EQ(1.0f, glow());
    rail->setProperty("SpeedFactor", Setting::SettingHandle(Setting::SettingValue(-1.0)));
    EXPECT_FLOAT_EQ(0.0f, glow());
}

// With a maximum of 0, any positive factor gives full glow and zero or a negative gives none, so
// no 0/0 is formed. The last line is the ordinary case: 1/4 = 0.25.
TEST(RailGlowTest, AMaximumOfZeroGivesAFullOrNoGlowButNeverNaN) {
    EXPECT_FLOAT_EQ(1.0f, TWObject::railGlowAlpha(2.0, 0.0));
    EXPECT_FLOAT_EQ(0.0f, TWObject::railGlowAlpha(0.0, 0.0));
    EXPECT_FLOAT_EQ(0.0f, TWObject::railGlowAlpha(-1.0, 0.0));
    EXPECT_FLOAT_EQ(0.25f, TWObject::railGlowAlpha(1.0, 4.0));
}

// Object 7 is a RailLine running from (400,100) to (400,500). The "{Rail} 7" property links it,
// and it is used in place of the type's own rail.
TEST_F(RailObjectTest, ALinkedRailReplacesTheTypesRail) {
    level.load(
        "mapSize: (2048,1024)\n"
        "type: {RailLine}\nobj: 7 < shape: < point: (400,100) point: (400,500) shape: {line} > >\n"
        "type: {MotorRailObject}\nobj: 5 < numProps: 1 origin: (300,50) >\n\t{Rail} 7\n{}\n");
    std::shared_ptr<MotorRailObject> rail = level.object<MotorRailObject>(5);
    ASSERT_TRUE(rail && rail->getPlatformBody());
    EXPECT_EQ(Vector2(400, 100), rail->getStart());
    EXPECT_EQ(Vector2(400, 500), rail->getEnd());
    // Unwired, it runs from the nearest rail point to the start.
    EXPECT_EQ(Vector2(400, 100), rail->getPlatformBody()->getPosition());
}

// The shape list has a platform but no "Rail" entry, so the object is left invalid, with no body
// and no renderable. The final steps check that a level holding it still runs.
TEST_F(RailObjectTest, ARailTypeWithoutARailMakesNoPlatform) {
    auto noRail = std::make_shared<Spatial::ShapeList>("test/noRail");
    noRail->addShape(Spatial::AlignedBox2D(64, 16, Vector2()), "platform");
    level.resources->getResourceMap(Resource::shapeListType)->add(noRail, true);
    level.load(unwiredLevel("CustomMotorRailObject", "\t{ShapeList} {test/noRail}\n", 1));
    std::shared_ptr<MotorRailObject> rail = level.object<MotorRailObject>(5);
    ASSERT_TRUE(rail);
    EXPECT_FALSE(rail->isValid());
    EXPECT_FALSE(rail->getPlatformBody());
    EXPECT_FALSE(rail->getRailRenderable());
    level.step(5);
}

TEST_F(RailObjectTest, ASpringRailReturnsToRestAndFloatsFreeWithItsSignalOff) {
    // The rail runs from (50,100) to (350,100); the rest point is the map
    // position (100,100).
    level.load(
        "mapSize: (2048,1024)\ntype: {TestSender}\n"
        "obj: 3 < numProps: 1 origin: (10,10) >\n\t{receiver} 1\n{receiver} 5\n{}\n"
        "type: {RailLine}\nobj: 7 < shape: < point: (50,100) point: (350,100) shape: {line} > >\n"
        "type: {SpringRailObject}\nobj: 5 < numProps: 3 origin: (100,100) >\n"
        "\t{Frequency} 2\n\t{DampingRatio} 0.7\n\t{Rail} 7\n{}\n");
    std::shared_ptr<SpringRailObject> rail = level.object<SpringRailObject>(5);
    ASSERT_TRUE(rail && rail->getPlatformBody() && rail->getJoint() && rail->getSpring());
    const std::shared_ptr<Physics::PhysicsBody> body = rail->getPlatformBody();
    // Unlike the motor rail, the spring rail's platform is dynamic, held on the rail by its joint
    // and pulled by its spring.
    EXPECT_EQ(b2_dynamicBody, body->getB2Body()->GetType());
    EXPECT_EQ(Vector2(100, 100), body->getPosition());

    // Wired and off: the spring lets go; a push carries the platform along.
    level.setSender(3, false);
    level.step();
    EXPECT_FALSE(rail->isSpringOn());
    body->setLinearVelocity(Vector2(60, 0));
    level.step(30);
    EXPECT_NEAR(60.0, body->getLinearVelocity().x(), 0.5);
    // Nothing slows it along the rail, so in 30 steps of 0.017 s at 60 it covers 30.6 and ends
    // near 130.6.
    EXPECT_NEAR(100.0 + 60.0 * 30 * 0.017, x(body), 2.0);
    EXPECT_NEAR(100.0, body->getPosition().y(), 0.5);

    // On: back to the rest point, and it settles there.
    level.setSender(3, true);
    // 240 steps is about 4 s, enough for the spring at 2 Hz with damping 0.7 to settle.
    level.step(240);
    EXPECT_NEAR(100.0, x(body), 1.0);
    EXPECT_NEAR(0.0, body->getLinearVelocity().x(), 1.0);

    // A teleport off the rail lands on it; the spring pulls it back from
    // either side.
    for (const Vector2& target : {Vector2(250, 400), Vector2(-500, 0)}) {
        // (250,400) projects straight down to (250,100). (-500,0) falls before the rail's start
        // and lands at (50,100). This tests the spring pulling back from the right and from the
        // left of the rest point.
        rail->teleport(target);
        EXPECT_EQ(rail->projectPoint(target), body->getPosition());
        level.step(240);
        EXPECT_NEAR(100.0, x(body), 1.0);
    }
}

TEST_F(RailObjectTest, ASpringRailsPropertiesRetuneItsSpring) {
    level.load(unwiredLevel("SpringRailObject", "", 0));
    std::shared_ptr<SpringRailObject> rail = level.object<SpringRailObject>(5);
    ASSERT_TRUE(rail && rail->getSpring());
    // A frequency of 0.001 is raised to 0.01, and that value reaches both the object and its
    // spring.
    rail->setProperty("frequency", Setting::SettingHandle(Setting::SettingValue(0.001)));
    EXPECT_DOUBLE_EQ(0.01, rail->getFrequency());
    EXPECT_FLOAT_EQ(0.01f, rail->getSpring()->getFrequency());
    // A damping ratio of 3 is capped at 1 on the spring.
    rail->setProperty("DampingRatio", Setting::SettingHandle(Setting::SettingValue(3.0)));
    EXPECT_FLOAT_EQ(1.0f, rail->getSpring()->getDampingRatio());
}

TEST_F(RailObjectTest, ADirectionalDynamicMotorRailHoldsOrReverses) {
    level.load(mechanismLevel("DynamicMotorRailObject", "\t{Directional} 1\n", 1, "moveForward", "moveBackward"));
    std::shared_ptr<DynamicMotorRailObject> rail = level.object<DynamicMotorRailObject>(5);
    ASSERT_TRUE(rail && rail->getPlatformBody() && rail->getJoint());
    const std::shared_ptr<Physics::PhysicsBody> body = rail->getPlatformBody();
    struct Phase {
        bool forward, backward;
        int steps;
        int movement;  // -1 back, 0 held, +1 forward
    };
    // Each phase sets both slots: neither holds, forward only moves forward, both hold, and
    // backward only moves back.
    const Phase phases[] = {{false, false, 20, 0}, {true, false, 40, 1}, {true, true, 20, 0}, {false, true, 40, -1}};
    for (const Phase& phase : phases) {
        level.setSender(3, phase.forward);
        level.setSender(4, phase.backward);
        // The 15 settling steps let the motor respond before the measured window starts.
        level.step(15);
        const double before = x(body);
        level.step(phase.steps);
        const double moved = x(body) - before;
        if (phase.movement == 0) {
            EXPECT_NEAR(0.0, moved, 0.5) << phase.forward << phase.backward;
        } else {
            // 40 steps at 128 a second cover about 87, so any run in the right direction clears
            // 60.
            EXPECT_GT(moved * phase.movement, 60.0) << phase.forward << phase.backward;
        }
        EXPECT_NEAR(100.0, body->getPosition().y(), 0.5);
    }
    // Held back at the rail's start by the joint's limit.
    level.step(120);
    EXPECT_NEAR(100.0, x(body), 0.5);
}

TEST_F(RailObjectTest, AnUnwiredDynamicMotorRailHoldsAgainstWeakPushesAndPolarityBeatsIt) {
    // RailForceMassMult is 10, and the level sets railObject.minPolarityForceMassMult to 2.
    level.load(unwiredLevel("DynamicMotorRailObject", "\t{RailForceMassMult} 10\n", 1));
    std::shared_ptr<DynamicMotorRailObject> rail = level.object<DynamicMotorRailObject>(5);
    ASSERT_TRUE(rail && rail->getPlatformBody());
    // An unwired dynamic motor rail has no drive direction.
    EXPECT_EQ(0.0, rail->getMotorDirection());
    const std::shared_ptr<Physics::PhysicsBody> body = rail->getPlatformBody();
    const float mass = body->getMass();
    ASSERT_GT(mass, 0.0f);
    struct Case {
        float force, expected;
    };
    // k = 10, d = 2: at least 12 times the mass, sign kept.
    const Case cases[] = {{mass, 12 * mass}, {-mass, -12 * mass}, {20 * mass, 20 * mass}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        float force = c.force;
        rail->adjustPolarityForce(*body, force);
        EXPECT_NEAR(c.expected, force, 1e-3 * mass) << c.force / mass;
    }
    // The platform body takes no polarity of its own.
    EXPECT_FALSE(rail->acceptsPolarity(*body));
    EXPECT_FALSE(rail->isPolarityRed(*body));
}

}  // namespace
