// Pressure plates built by the level loader and pressed by falling boxes:
// when their signal goes on, how they lock and unlock, what their motor
// setting does, when they click, and plates that cannot move.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingValue.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PrismaticJoint.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/CreatedObject.h"
#include "signal/switch/PressurePlate.h"
#include "signal/switch/SignalTriggerFactory.h"
#include "signal/switch/TriggerVolume.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::ScriptedSender;
using LevelTest::TestBox;
using Math::Vector2;
using TWObject::PressurePlate;

namespace {

// A plate that notes its clicks instead of playing them.
class ListeningPlate : public PressurePlate {
public:
    // Records each click in the order it was played; one test checks this list and another checks
    // that it is empty.
    std::vector<std::string> clicks;

protected:
    // Replacing the sound lets the tests run without audio and count the clicks.
    void playClick(bool down) override { clicks.push_back(down ? "down" : "up"); }
};

// What a receiver updated after the plate sees in phase 4 of each step.
class PlateWatcher : public World::WorldObject {
public:
    explicit PlateWatcher(std::shared_ptr<PressurePlate> plate) : plate(std::move(plate)) {}
    bool inPhase4() const override { return true; }
    // The watcher is added after load, so entry i records step i after loading; first() turns the
    // first true entry back into that step number.
    void updatePhase4(World::PhaseContext&) override {
        pressed.push_back(plate->isPressed());
        on.push_back(plate->isSignalOn());
    }
    // The first step in which the flag was set; -1 for none.
    static int first(const std::vector<bool>& flags) {
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i]) return static_cast<int>(i);
        }
        return -1;
    }
    std::shared_ptr<PressurePlate> plate;
    std::vector<bool> pressed;
    std::vector<bool> on;
};

// A plate of 96 x 12 at (200,100) that may sink 12 units; box 1 falls onto
// it from 30 units above; sender 3 drives the plate's "unlock" slot.
std::string plateLevel(const std::string& plateType) {
    // The plate type is substituted into an otherwise fixed layout, so both locking kinds face the
    // same box and sender. Sender 3 links to both 1 and 5, and names the slot as "Unlock".
    return "mapSize: (1024,768)\n"
           "type: {TestSender}\n"
           "obj: 3 < numProps: 1 origin: (10,10) >\n"
           "\t{receiver} 1\n{receiver} 5\n{Unlock}\n"
           "type: {TestBox}\n"
           "obj: 1 < origin: (200,136) >\n"
           "type: {" +
           plateType + "}\nobj: 5 < origin: (200,100) >\n";
}

class PressurePlateTest : public ::testing::Test {
protected:
    void SetUp() override {
        level.set("physics.gravityAccel", -640.0);
        // A delay of 3 steps and a threshold of 2 units out of 12 of travel. Tests that need other
        // values overwrite them before load.
        level.set("pressurePlate.signalDelaySteps", 3.0);
        level.set("pressurePlate.depressThreshhold", 2.0);
        level.set("pressurePlate.playSoundReadyDist", 3.0);
        level.set("pressurePlate.maxForce", 1.0);
        level.set("pressurePlate.lockedForce", 1000.0);
        level.set("pressurePlate.motorSpeed", 64.0);
        level.set("pressurePlate.numMultiSources", 2.0);
        // Both plate kinds get a travel of 12, which is the depth a held-down plate reaches in
        // ALockingPlateStaysDownUntilUnlocked.
        addPlateShapes("object/pressurePlate/locking", 12.0, true);
        addPlateShapes("object/pressurePlate/nonLocking", 12.0, true);
        level.setFactory("SignalComponent", LevelTest::makes<ScriptedSender>());
        level.setFactory("Holdable", LevelTest::makes<TestBox>(TestBox::Setup()));
        // Plate types from the real factory are swapped for a new ListeningPlate, so that load can
        // fetch object 5 as one; other triggers pass through unchanged.
        level.setFactory("SignalTrigger", [](const Map::MapObject& mapObject) {
            TWMap::CreatedObject created = TWObject::createSignalTrigger(mapObject);
            if (!std::dynamic_pointer_cast<PressurePlate>(created.object)) return created;
            return TWMap::makeCreatedObject(std::make_shared<ListeningPlate>());
        });
    }

    // The plate's box, and unless withConstraint is false the segment it
    // slides along, straight down.
    void addPlateShapes(const std::string& name, double travel, bool withConstraint) {
        // Entry 0 is the solid 96x12 body. Entry 1 is a non-solid segment pointing down, and its
        // length sets the travel: length 0 gives getTravel() == 0.
        auto shapes = std::make_shared<Spatial::ShapeList>(name);
        shapes->addShape(Spatial::AlignedBox2D(96, 12, Vector2()), "plate");
        shapes->setEntryText(0, "fixtureDef: < density: 1 friction: 0.6 category: {mechanism} mask: {player prop} >");
        if (withConstraint) {
            shapes->addShape(Spatial::LineSegment2D(Vector2(), Vector2(0, -travel)), "constraint");
            shapes->setEntrySolid(1, false);
        }
        level.resources->getResourceMap(3)->add(shapes, true);
    }

    void load(const std::string& plateType) {
        level.load(plateLevel(plateType));
        // Loops load more than once. Each load resets all four pointers and adds a new watcher, so
        // earlier records never mix with later ones.
        plate = level.object<ListeningPlate>(5);
        box = level.object<TestBox>(1);
        sender = level.object<ScriptedSender>(3);
        ASSERT_TRUE(plate && box && sender);
        watcher = std::make_shared<PlateWatcher>(plate);
        level.world->addObject(watcher, true);
    }

    void removeBox() {
        level.world->removeObject(box.get());
        box.reset();
    }

    // 0 when the plate is up and about 12 when it has sunk fully, the values the tests compare
    // against.
    double sunk() const { return plate->getJoint()->getTranslation(); }

    HeadlessLevel level;
    std::shared_ptr<ListeningPlate> plate;
    std::shared_ptr<TestBox> box;
    std::shared_ptr<ScriptedSender> sender;
    std::shared_ptr<PlateWatcher> watcher;
};

TEST_F(PressurePlateTest, TheSignalFollowsThePressAfterTheDelay) {
    // The box needs some steps to fall, so the first press comes after step 0. The signal must
    // follow exactly delay steps later, for a delay of 0 and of 5.
    for (int delay : {0, 5}) {
        level.set("pressurePlate.signalDelaySteps", static_cast<double>(delay));
        load("LockingPressurePlate");
        level.step(80);
        const int pressedAt = PlateWatcher::first(watcher->pressed);
        ASSERT_GT(pressedAt, 0) << delay;
        EXPECT_EQ(pressedAt + delay, PlateWatcher::first(watcher->on)) << delay;
    }
}

TEST_F(PressurePlateTest, ALockingPlateStaysDownUntilUnlocked) {
    // Long enough for the freed plate to rise past the threshold before it
    // would lock again.
    level.set("pressurePlate.signalDelaySteps", 10.0);
    load("LockingPressurePlate");
    EXPECT_TRUE(plate->isLocking());
    level.step(80);
    EXPECT_TRUE(plate->isLocked());
    EXPECT_TRUE(plate->isSignalOn());

    removeBox();
    // Locked, the plate stays at the bottom and keeps its signal even after the weight leaves.
    level.step(60);
    EXPECT_TRUE(plate->isSignalOn());
    EXPECT_NEAR(12.0, sunk(), 0.5);

    // The link names the slot in other letters; it still reaches "unlock".
    sender->on = true;
    // One step after the sender turns on, the plate is unlocked; within 60 more steps it has risen
    // and its signal has gone off.
    level.step();
    EXPECT_FALSE(plate->isLocked());
    level.step(60);
    EXPECT_FALSE(plate->isSignalOn());
    EXPECT_NEAR(0.0, sunk(), 0.5);
}

TEST_F(PressurePlateTest, AnUnlockedPlateStillPressedLocksAgainAfterTheDelay) {
    load("LockingPressurePlate");
    level.step(80);
    const std::uint32_t before = plate->getPressStep();
    // reset unlocks the plate, moves the press step forward and clears the signal. The box is
    // still on the plate, so the press starts again.
    plate->reset();
    EXPECT_FALSE(plate->isLocked());
    EXPECT_GT(plate->getPressStep(), before);
    EXPECT_FALSE(plate->isSignalOn());
    // Four steps cover the 3-step delay with one step to spare, after which the plate has locked
    // again.
    level.step(4);
    EXPECT_TRUE(plate->isLocked());
}

TEST_F(PressurePlateTest, ANonLockingPlateRisesWhenTheWeightLeaves) {
    load("NonLockingPressurePlate");
    EXPECT_FALSE(plate->isLocking());
    EXPECT_EQ("object/pressurePlate/nonLocking", plate->getShapeListName());
    level.step(80);
    EXPECT_TRUE(plate->isSignalOn());
    EXPECT_FALSE(plate->isLocked());
    removeBox();
    level.step(40);
    EXPECT_FALSE(plate->isSignalOn());
    EXPECT_NEAR(0.0, sunk(), 0.5);
}

TEST_F(PressurePlateTest, WithoutMotorForceTheLightestWeightPressesIt) {
    TestBox::Setup feather;
    feather.halfWidth = 2;
    feather.halfHeight = 2;
    level.setFactory("Holdable", LevelTest::makes<TestBox>(feather));
    // A 4x4 box is too light to push against the motor by default.
    load("NonLockingPressurePlate");
    level.step(80);
    EXPECT_FALSE(plate->isPressed());

    // A property setter reaches the factor by its name in any case.
    plate->setProperty("motorforcefactor", Setting::SettingHandle(Setting::SettingValue(std::string("0"))));
    // A factor of 0 lets the light box sink. Setting 25 later pushes the plate back up. The
    // property name works in lower case and in upper case.
    level.step(200);
    EXPECT_TRUE(plate->isPressed());
    plate->setProperty("MOTORFORCEFACTOR", Setting::SettingHandle(Setting::SettingValue(std::string("25"))));
    level.step(80);
    EXPECT_FALSE(plate->isPressed());
}

TEST_F(PressurePlateTest, ClicksAtEachEndAfterTravellingBetween) {
    // A click sounds only when the plate reaches an end after travelling, which gives "down",
    // "up", "down" for land, lift and land again.
    load("NonLockingPressurePlate");
    level.step(80);
    EXPECT_EQ(std::vector<std::string>({"down"}), plate->clicks);
    removeBox();
    level.step(60);
    EXPECT_EQ(std::vector<std::string>({"down", "up"}), plate->clicks);
    auto again = std::make_shared<TestBox>(TestBox::Setup());
    again->position = Vector2(200, 136);
    level.world->addObject(again, true);
    level.step(80);
    EXPECT_EQ(std::vector<std::string>({"down", "up", "down"}), plate->clicks);
}

// A plate that cannot move has no gap left: it counts as pressed whenever
// the threshold is above 0, sends its signal after the delay and, locking,
// locks; with a threshold of 0 it is never pressed.
TEST_F(PressurePlateTest, APlateWithoutTravelCountsAsPressed) {
    for (bool withConstraint : {false, true}) {
        SCOPED_TRACE(withConstraint ? "constraint of no length" : "no constraint");
        // Both shape lists are rebuilt with no travel, once without a segment and once with a
        // zero-length one. A plate that cannot sink is pressed from step 0, turns on at step 3
        // (the delay), locks, and never clicks.
        addPlateShapes("object/pressurePlate/locking", 0.0, withConstraint);
        load("LockingPressurePlate");
        level.step(80);
        EXPECT_EQ(0.0, plate->getTravel());
        EXPECT_NEAR(0.0, sunk(), 1e-3);
        EXPECT_EQ(0, PlateWatcher::first(watcher->pressed));
        EXPECT_EQ(3, PlateWatcher::first(watcher->on));
        EXPECT_TRUE(plate->isLocked());
        EXPECT_TRUE(plate->clicks.empty());
    }
    // A threshold of 0 means even a plate with no travel is never pressed.
    level.set("pressurePlate.depressThreshhold", 0.0);
    addPlateShapes("object/pressurePlate/nonLocking", 0.0, false);
    load("NonLockingPressurePlate");
    level.step(20);
    EXPECT_EQ(-1, PlateWatcher::first(watcher->pressed));
    EXPECT_FALSE(plate->isSignalOn());
}

TEST_F(PressurePlateTest, WithoutItsShapeListThePlateIsNothing) {
    // Removing the shape lists added in SetUp leaves the plate with no body, no joint and no
    // signal.
    level.resources->getResourceMap(3)->revertAppended();
    load("LockingPressurePlate");
    level.step(10);
    EXPECT_FALSE(plate->getPlateBody());
    EXPECT_FALSE(plate->getJoint());
    EXPECT_FALSE(plate->isSignalOn());
}

TEST(PressurePlateFactory, PlatesAreMadeForDescendantsOfPressurePlateOnly) {
    HeadlessLevel level;
    // Uses the real factory, with no ListeningPlate swap, to show which concrete type each trigger
    // type name produces.
    level.setFactory("SignalTrigger", &TWObject::createSignalTrigger);
    level.load(
        "mapSize: (1024,768)\n"
        "type: {LockingPressurePlate}\nobj: 1 < origin: (100,100) >\n"
        "type: {NonLockingPressurePlate}\nobj: 2 < origin: (300,100) >\n"
        "type: {TriggerVolume}\nobj: 4 < shape: < point: (0,0) point: (10,10) shape: {abox} > >\n");
    EXPECT_TRUE(level.object<PressurePlate>(1));
    EXPECT_TRUE(level.object<PressurePlate>(2));
    EXPECT_TRUE(level.object<TWObject::TriggerVolume>(4));
}

}  // namespace
