// Conveyor belts and revolving objects built by the level loader from the
// game's own types, and the mechanism factory's choice of class by type.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingValue.h"
#include "geometry/physics/PhysicsBody.h"
#include "level/map/LevelLimits.h"
#include "object/mechanism/ConveyorBelt.h"
#include "object/mechanism/DynamicMotorRailObject.h"
#include "object/mechanism/MotorRailObject.h"
#include "object/mechanism/MotorRevolvingObject.h"
#include "object/mechanism/SpringRailObject.h"
#include "object/mechanism/MechanismSupport.h"

using namespace Project;
using LevelTest::TestBox;
using Math::Vector2;
using TWObject::ConveyorBelt;
using TWObject::MotorRevolvingObject;

namespace {

const double pi = 3.14159265358979323846;

// A belt from (100,100) to (612,100), wired to sender 3 when wired; a box
// of 32 x 32 dropped onto its middle.
std::string beltLevel(const std::string& props, int propCount, bool wired) {
    // The map text is assembled piece by piece. Without the wire the belt has no sender and runs
    // from the first step, which the first two tests rely on; wired, sender 3's default slot feeds
    // belt 5 and starts off.
    std::string text = "mapSize: (2048,1024)\n";
    if (wired) text += "type: {TestSender}\nobj: 3 < numProps: 1 origin: (10,10) >\n\t{receiver} 1\n{receiver} 5\n{}\n";
    // The box starts 40 above the belt's line at y 100 and falls onto it, 200 along from the
    // belt's start at x 100.
    text += "type: {TestBox}\nobj: 1 < origin: (300,140) >\n";
    // propCount must equal the number of property lines the caller passes in props, since numProps
    // tells the loader how many to read.
    text += "type: {ConveyorBelt}\nobj: 5 < numProps: " + std::to_string(propCount) +
            " shape: < point: (100,100) point: (612,100) shape: {line} > >\n" + props;
    return text;
}

class ConveyorBeltTest : public ::testing::Test {
protected:
    // Holdable objects are built as TestBox with a default setup, so object 1 is a plain box body
    // that the belt can carry.
    ConveyorBeltTest() { level.setFactory("Holdable", LevelTest::makes<TestBox>(TestBox::Setup())); }

    // Fetches belt 5 and box 1 again after each load. The first test loads twice, and these
    // pointers must be refreshed.
    void load(const std::string& text) {
        level.load(text);
        belt = level.object<ConveyorBelt>(5);
        box = level.object<TestBox>(1);
        ASSERT_TRUE(belt && box);
    }

    MechanismLevel level;
    std::shared_ptr<ConveyorBelt> belt;
    std::shared_ptr<TestBox> box;
};

TEST_F(ConveyorBeltTest, ABoxTravelsAtTheSurfaceSpeedWithAStableTreadCount) {
    struct Case {
        double speedFactor;
        double surfaceSpeed;
    };
    // The surface speed is 96 per unit of SpeedFactor, and the sign gives the direction: 1.0 gives
    // 96 and -2.0 gives -192.
    for (const Case& c : {Case{1.0, 96.0}, Case{-2.0, -192.0}}) {
        load(beltLevel("\t{SpeedFactor} " + std::to_string(c.speedFactor) + "\n", 1, false));
        EXPECT_DOUBLE_EQ(c.surfaceSpeed, belt->getSurfaceSpeed());
        // Tread ends at 0, 32, ..., 512.
        EXPECT_EQ(17u, belt->getTreads().size());
        // Records the tread count's range over 150 steps. The first step overwrites the 100 and 0,
        // and treads passing the ends may add at most one to the 17.
        std::size_t fewest = 100, most = 0;
        for (int i = 0; i < 150; ++i) {
            level.step();
            fewest = std::min(fewest, belt->getTreads().size());
            most = std::max(most, belt->getTreads().size());
            // Only step 50 checks the box, once it has landed and is being carried.
            if (i != 50) continue;
            // Still on the belt, carried at its speed, resting on the line.
            EXPECT_NEAR(c.surfaceSpeed, box->body->getLinearVelocity().x(), 2.0) << c.speedFactor;
            // 116 is the line at y 100 plus half of the box's 32 height.
            EXPECT_NEAR(116.0, box->body->getPosition().y(), 1.0) << c.speedFactor;
        }
        EXPECT_GE(fewest, 17u) << c.speedFactor;
        EXPECT_LE(most, 18u) << c.speedFactor;
        EXPECT_DOUBLE_EQ(c.surfaceSpeed, belt->getCurrentSpeed());
        // Every tread moves along the line at the surface speed and covers
        // no more than the belt.
        for (const std::shared_ptr<Physics::PhysicsBody>& tread : belt->getTreads()) {
            EXPECT_DOUBLE_EQ(c.surfaceSpeed, tread->getLinearVelocity().x());
            // projectOnSurface turns a world position into a distance along the line, which
            // getCoveredLength then reads.
            const double x = belt->projectOnSurface(tread->getPosition());
            EXPECT_LE(belt->getCoveredLength(x), belt->getTreadLength());
        }
    }
}

TEST_F(ConveyorBeltTest, FlippingTheUpDirectionMovesTheTreadsWithTheDrawing) {
    // Unflipped the treads hang below the line; flipped they stand on it,
    // on the side the drawing shows them, and the box rests a tread higher.
    load(beltLevel("\t{FlipUpDirection} 1\n", 1, false));
    // The box rests at 128 here against 116 unflipped; the extra 12 is the tread it now stands on.
    EXPECT_EQ(Vector2(0, -1), belt->getUpNormal());
    level.step(90);
    EXPECT_NEAR(128.0, box->body->getPosition().y(), 1.0);
    EXPECT_NEAR(96.0, box->body->getLinearVelocity().x(), 2.0);
}

TEST_F(ConveyorBeltTest, AWiredBeltStopsWhileItsSignalIsOff) {
    // Passing 0 properties leaves the defaults in place. The sender starts off, so the belt must
    // not move the box or any tread.
    load(beltLevel("", 0, true));
    level.step(60);
    EXPECT_EQ(0.0, belt->getCurrentSpeed());
    EXPECT_NEAR(0.0, box->body->getLinearVelocity().x(), 0.5);
    for (const std::shared_ptr<Physics::PhysicsBody>& tread : belt->getTreads()) {
        EXPECT_EQ(Vector2(0, 0), tread->getLinearVelocity());
    }
    // The belt reaches full speed within the next 60 steps.
    level.setSender(3, true);
    level.step(60);
    EXPECT_NEAR(96.0, box->body->getLinearVelocity().x(), 2.0);
}

TEST_F(ConveyorBeltTest, TheTreadGeometryCoversTheBeltOnly) {
    load(beltLevel("", 0, false));
    struct Case {
        double x, covered, overhang;
    };
    // x is a tread's leading end on a 512-long belt with 32-long treads. Covered is the part of
    // [x-32, x] inside 0..512, and overhang is the part past 512. For example, x 530 gives 512-498
    // = 14 covered and 530-512 = 18 overhang.
    const Case cases[] = {{0, 0, 0}, {20, 20, 0}, {32, 32, 0}, {300, 32, 0}, {530, 14, 18}, {544, 0, 32}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.covered, belt->getCoveredLength(c.x)) << c.x;
        EXPECT_DOUBLE_EQ(c.overhang, belt->getOverhang(c.x)) << c.x;
    }
    // The point is clamped to the belt's end: 100 + 512 = 612.
    EXPECT_EQ(Vector2(612, 100), belt->surfacePoint(530));
}

TEST(ConveyorBeltLimitTest, AHugeBeltWithTinyTreadsStaysBounded) {
    MechanismLevel level;
    // A tread length of 0 would ask for unbounded treads on any length. The count must stay at
    // maxTreads + 1 or fewer, and stepping must still run.
    level.set("convBelt.treadLength", 0.0);
    // As long as a level lets its belts be in all.
    const long long length = static_cast<long long>(Project::Map::LevelLimits::maxConveyorLength);
    // The map is made wide enough to hold a belt of the largest allowed length.
    level.load("mapSize: (1048576,1024)\ntype: {ConveyorBelt}\n"
               "obj: 5 < shape: < point: (0,0) point: (" +
               std::to_string(length) + ",0) shape: {line} > >\n");
    std::shared_ptr<ConveyorBelt> belt = level.object<ConveyorBelt>(5);
    ASSERT_TRUE(belt);
    EXPECT_LE(belt->getTreads().size(), ConveyorBelt::maxTreads + 1);
    level.step(3);
}

// A revolving arm at (300,300), its input from sender 3.
std::string armLevel(const std::string& props, int propCount) {
    // Sender 3 feeds the arm's default slot; the arm starts unpowered.
    return "mapSize: (2048,1024)\ntype: {TestSender}\nobj: 3 < numProps: 1 origin: (10,10) >\n"
           "\t{receiver} 1\n{receiver} 5\n{}\n"
           "type: {MotorRevolvingObject}\nobj: 5 < numProps: " +
           std::to_string(propCount) + " origin: (300,300) >\n" + props;
}

TEST(MotorRevolvingObjectTest, TurnsToItsTargetTheShortWayAndSnaps) {
    struct Case {
        const char* target;
        double radians;
        double turning;  // sign of the angular velocity on the way
    };
    // 270 degrees is reached the negative way, a quarter turn back. Exactly half a turn goes the
    // positive way.
    const Case cases[] = {{"d90", pi / 2, 1}, {"d270", 3 * pi / 2, -1}, {"d180", pi, 1}};
    for (const Case& c : cases) {
        MechanismLevel level;
        level.load(armLevel(std::string("\t{TargetAngle} ") + c.target + "\n", 1));
        std::shared_ptr<MotorRevolvingObject> arm = level.object<MotorRevolvingObject>(5);
        ASSERT_TRUE(arm && arm->getRevolvingBody());
        const std::shared_ptr<Physics::PhysicsBody> body = arm->getRevolvingBody();
        EXPECT_EQ(b2_kinematicBody, body->getB2Body()->GetType());
        level.setSender(3, true);
        level.step(5);
        // Full speed is pi/4, about 0.785 rad/s, so more than 0.7 after 5 steps means it is nearly
        // at full speed.
        EXPECT_GT(body->getAngularVelocity().radians() * c.turning, 0.7) << c.target;
        // 45 degrees a second: at most four seconds.
        level.step(240);
        // 240 steps are enough for the longest case: 180 degrees at 45 degrees a second takes four
        // seconds.
        EXPECT_NEAR(c.radians, body->getAngle().radians(), 1e-6) << c.target;
        // Arrival leaves exactly zero velocity, not a small residue, and the pivot stays at its
        // origin.
        EXPECT_EQ(0.0, body->getAngularVelocity().radians()) << c.target;
        EXPECT_EQ(Vector2(300, 300), body->getPosition());

        // Off: back to the map rotation, exactly.
        level.setSender(3, false);
        level.step(240);
        EXPECT_NEAR(0.0, body->getAngle().radians(), 1e-6) << c.target;
    }
}

TEST(MotorRevolvingObjectTest, DirectionalSlotsTurnItOrHoldIt) {
    MechanismLevel level;
    // Sender 3 drives the rotateCW slot and sender 4 the rotateCCW slot.
    level.load(
        "mapSize: (2048,1024)\ntype: {TestSender}\n"
        "obj: 3 < numProps: 1 origin: (10,10) >\n\t{receiver} 1\n{receiver} 5\n{rotateCW}\n"
        "obj: 4 < numProps: 1 origin: (10,20) >\n\t{receiver} 1\n{receiver} 5\n{rotateCCW}\n"
        "type: {MotorRevolvingObject}\nobj: 5 < numProps: 2 origin: (300,300) >\n"
        "\t{Directional} 1\n\t{AccelTime} m170\n");
    std::shared_ptr<MotorRevolvingObject> arm = level.object<MotorRevolvingObject>(5);
    ASSERT_TRUE(arm && arm->getRevolvingBody());
    const std::shared_ptr<Physics::PhysicsBody> body = arm->getRevolvingBody();
    level.setSender(4, true);
    level.step(30);
    // Counter-clockwise alone turns at +pi/4 rad/s.
    EXPECT_NEAR(pi / 4, body->getAngularVelocity().radians(), 1e-6);
    // Both on: it slows to a halt where it is, without snapping anywhere.
    level.setSender(3, true);
    level.step(15);
    EXPECT_EQ(0.0, body->getAngularVelocity().radians());
    const double heldAt = body->getAngle().radians();
    // The arm stopped well past its start, at more than 0.3 rad, and holds that angle exactly for
    // 20 more steps.
    EXPECT_GT(heldAt, 0.3);
    level.step(20);
    EXPECT_EQ(heldAt, body->getAngle().radians());
    level.setSender(4, false);
    level.step(30);
    // Clockwise alone reverses the turn to -pi/4.
    EXPECT_NEAR(-pi / 4, body->getAngularVelocity().radians(), 1e-6);
    // reset puts the arm back at its map rotation at once, without stepping.
    arm->reset();
    EXPECT_EQ(0.0, body->getAngle().radians());
}

TEST(MechanismFactoryTest, ChoosesTheClassByTheTypesKind) {
    // The profile supplies the Test*Kind types. Each type in the list gets the next id, so id n is
    // types[n-1].
    MechanismLevel level(std::string(PROJECT_FIXTURE_DIR) + "/object/mechanism.mpf");
    std::string text = "mapSize: (2048,1024)\n";
    const char* const types[] = {"ConveyorBelt",  "TestBeltKind",   "MotorRailObject",  "TestMotorKind",
                                 "SpringRailObject", "TestSpringKind", "DynamicMotorRailObject",
                                 "MotorRevolvingObject", "TestRevolvingKind", "RailLine"};
    int id = 1;
    for (const char* type : types) {
        text += std::string("type: {") + type + "}\nobj: " + std::to_string(id++) +
                " < origin: (100,100) shape: < point: (100,100) point: (300,100) shape: {line} > >\n";
    }
    level.load(text);
    EXPECT_TRUE(level.object<ConveyorBelt>(1));
    // TestBeltKind does not produce any Mechanism.
    EXPECT_FALSE(level.object<TWObject::Mechanism>(2));
    EXPECT_TRUE(level.object<TWObject::MotorRailObject>(3));
    EXPECT_TRUE(level.object<TWObject::MotorRailObject>(4));
    EXPECT_TRUE(level.object<TWObject::SpringRailObject>(5));
    EXPECT_TRUE(level.object<TWObject::SpringRailObject>(6));
    EXPECT_TRUE(level.object<TWObject::DynamicMotorRailObject>(7));
    EXPECT_TRUE(level.object<MotorRevolvingObject>(8));
    EXPECT_TRUE(level.object<MotorRevolvingObject>(9));
    // RailLine (id 10) produces no mechanism either.
    EXPECT_FALSE(level.object<TWObject::Mechanism>(10));
}

}  // namespace
