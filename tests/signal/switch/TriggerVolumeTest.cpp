// Trigger volumes built by the level loader: which objects turn them on,
// how their shapes add up, and how they ride on an anchor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "signal/switch/SignalTriggerFactory.h"
#include "signal/switch/TriggerVolume.h"
#include "support/HeadlessLevel.h"
#include "support/LevelTestObjects.h"

using namespace Project;
using LevelTest::TestBox;
using Math::Vector2;
using TWObject::TriggerVolume;

namespace {

// Parking places outside every volume.
const Vector2 away(900, 700);

// A level of boxes 1 and 2 and a volume 9 over (100,100)-(200,200); props
// is the volume's extra property lines.
std::string volumeLevel(const std::string& props, int propCount) {
    return "mapSize: (1024,768)\n"
           "type: {TestBox}\n"
           "obj: 1 < origin: (900,700) >\n"
           "obj: 2 < origin: (900,700) >\n"
           "type: {TriggerVolume}\n"
           "obj: 9 < numProps: " +
           std::to_string(propCount) + " shape: < point: (100,100) point: (200,200) shape: {abox} > >\n" + props;
}

class TriggerVolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        level.setFactory("Holdable", LevelTest::makes<TestBox>(TestBox::Setup()));
        level.setFactory("SignalTrigger", &TWObject::createSignalTrigger);
    }

    void load(const std::string& text) {
        level.load(text);
        volume = level.object<TriggerVolume>(9);
        ASSERT_TRUE(volume);
    }

    // Puts the box's body there and lets one step find the contacts.
    void moveAndStep(const std::shared_ptr<TestBox>& box, const Vector2& to) {
        box->body->setPosition(to);
        level.step();
    }

    HeadlessLevel level;
    std::shared_ptr<TriggerVolume> volume;
};

TEST_F(TriggerVolumeTest, AllListedWantsEveryListedObjectThatIsLeft) {
    load(volumeLevel("\t{TriggerType} {AllListed}\n"
                     "\t{TriggerObjects} 2\n{TriggerObjects} 1\n{}\n{TriggerObjects} 2\n{}\n",
                     2));
    std::shared_ptr<TestBox> one = level.object<TestBox>(1);
    std::shared_ptr<TestBox> two = level.object<TestBox>(2);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(TriggerVolume::AllListed, volume->getTriggerType());
    EXPECT_EQ(2u, volume->getTriggerObjectCount());

    level.step();
    EXPECT_FALSE(volume->isSignalOn());
    moveAndStep(one, Vector2(120, 150));
    EXPECT_FALSE(volume->isSignalOn());
    // A second fixture of the same box touching too still counts once.
    Physics::FixtureDef extra;
    two->body->addShape(Spatial::AlignedBox2D(10, 10, Vector2(20, 0)), extra);
    moveAndStep(two, Vector2(170, 150));
    EXPECT_TRUE(volume->isSignalOn());

    // An exploded box leaves the list: the one that is left suffices.
    level.world->removeObject(one.get());
    one.reset();
    level.step();
    EXPECT_EQ(1u, volume->getTriggerObjectCount());
    EXPECT_TRUE(volume->isSignalOn());
    moveAndStep(two, away);
    EXPECT_FALSE(volume->isSignalOn());
}

TEST_F(TriggerVolumeTest, AllListedWithNothingListedIsOnAtOnce) {
    load(volumeLevel("\t{TriggerType} {AllListed}\n", 1));
    level.step();
    EXPECT_TRUE(volume->isSignalOn());
}

TEST_F(TriggerVolumeTest, ThePlayerCountsOnlyWhenItIsListed) {
    TestBox::Setup playerSpec;
    playerSpec.category = Collision::CategoryPlayer;
    auto player = std::make_shared<TestBox>(playerSpec);
    player->position = away;
    level.factories->setPlayerObjectSource([player]() { return player; });

    const struct {
        const char* props;
        int count;
        bool onForPlayer;
        bool onForProp;
    } cases[] = {
        {"\t{TriggeredByPlayer} 1\n", 1, true, false},
        {"\t{TriggerType} {AnyPropOrListed}\n", 1, false, true},
        {"\t{TriggerType} {AnyPropOrListed}\n\t{TriggeredByPlayer} 1\n", 2, true, true},
    };
    for (const auto& c : cases) {
        load(volumeLevel(c.props, c.count));
        // The player joins the world after the level's objects, as it does
        // in the game.
        level.world->addObject(player, true);
        std::shared_ptr<TestBox> prop = level.object<TestBox>(1);
        moveAndStep(player, Vector2(150, 150));
        EXPECT_EQ(c.onForPlayer, volume->isSignalOn()) << c.props;
        moveAndStep(player, away);
        EXPECT_FALSE(volume->isSignalOn()) << c.props;
        moveAndStep(prop, Vector2(150, 150));
        EXPECT_EQ(c.onForProp, volume->isSignalOn()) << c.props;
    }
}

TEST_F(TriggerVolumeTest, LinkedShapesWidenTheVolume) {
    const std::string text =
        "mapSize: (1024,768)\n"
        "type: {TestBox}\n"
        "obj: 1 < origin: (900,700) >\n"
        "type: {PlatformDenialZone}\n"
        "obj: 3 < shape: < point: (400,100) point: (500,200) shape: {abox} > >\n"
        "obj: 4 < shape: < point: (600,100) point: (700,200) shape: {abox} > >\n"
        "type: {TriggerVolume}\n"
        "obj: 9 < numProps: 2 shape: < point: (100,100) point: (200,200) shape: {abox} > >\n"
        "\t{TriggerType} {AnyPropOrListed}\n"
        "\t{TriggerShapes} 2\n{TriggerShapes} 3\n{}\n{TriggerShapes} 4\n{}\n";
    load(text);
    std::shared_ptr<TestBox> prop = level.object<TestBox>(1);
    for (const Vector2& inside : {Vector2(150, 150), Vector2(450, 150), Vector2(650, 150)}) {
        moveAndStep(prop, inside);
        EXPECT_TRUE(volume->isSignalOn()) << inside.x();
    }
    moveAndStep(prop, Vector2(300, 150));
    EXPECT_FALSE(volume->isSignalOn());
}

// A volume's sensor body sleeps while nothing that moves is near; it must
// still answer, step for step, as one kept awake does. Volume 9 sleeps;
// volume 8 spans it and more, and a box parked in its extra part (not one
// it counts) keeps it awake. Box 1 comes in by a teleport while it sleeps,
// leaves the same way, and then flies through both volumes awake.
TEST_F(TriggerVolumeTest, ASleepingVolumeAnswersAsAnAwakeOne) {
    TestBox::Setup sleeper;
    sleeper.allowSleep = true;
    level.setFactory("Holdable", LevelTest::makes<TestBox>(sleeper));
    const std::string text =
        "mapSize: (1024,768)\n"
        "type: {TestBox}\n"
        "obj: 1 < origin: (900,700) >\n"
        "obj: 2 < origin: (150,280) >\n"
        "type: {StaticColWall}\n"
        "obj: 3 < shape: < point: (100,195) point: (200,230) shape: {abox} > >\n"
        "type: {TriggerVolume}\n"
        "obj: 8 < numProps: 1 shape: < point: (100,100) point: (200,300) shape: {abox} > >\n"
        "\t{TriggerObjects} 1\n{TriggerObjects} 1\n{}\n"
        "obj: 9 < numProps: 1 shape: < point: (100,100) point: (200,200) shape: {abox} > >\n"
        "\t{TriggerObjects} 1\n{TriggerObjects} 1\n{}\n";
    load(text);
    std::shared_ptr<TriggerVolume> awake = level.object<TriggerVolume>(8);
    std::shared_ptr<TestBox> box = level.object<TestBox>(1);
    ASSERT_TRUE(awake && box);
    const std::shared_ptr<Physics::PhysicsBody> sleeping = volume->getBody();
    const auto settle = [&]() {
        level.step(60);
        ASSERT_TRUE(awake->getBody()->isAwake());
        ASSERT_FALSE(box->body->isAwake());
    };

    // Only a wall is near: it sleeps, and costs the physics step nothing.
    settle();
    EXPECT_FALSE(sleeping->isAwake());
    EXPECT_FALSE(volume->isSignalOn());

    // Put in and taken out while both sleep, between steps as a teleporter
    // or a reset does.
    moveAndStep(box, Vector2(150, 150));
    EXPECT_TRUE(volume->isSignalOn());
    EXPECT_TRUE(awake->isSignalOn());
    settle();
    EXPECT_TRUE(sleeping->isAwake()) << "a body in the volume keeps it awake";
    EXPECT_TRUE(volume->isSignalOn());
    moveAndStep(box, away);
    EXPECT_FALSE(volume->isSignalOn());
    EXPECT_FALSE(awake->isSignalOn());
    settle();
    EXPECT_FALSE(sleeping->isAwake());

    // Flying through, awake: the two agree at every step.
    box->body->setPosition(Vector2(40, 150));
    box->body->setLinearVelocity(Vector2(400, 0));
    int stepsOn = 0;
    for (int step = 0; step < 60; ++step) {
        level.step();
        EXPECT_EQ(awake->isSignalOn(), volume->isSignalOn()) << "step " << step;
        if (volume->isSignalOn()) ++stepsOn;
    }
    EXPECT_GT(stepsOn, 0);
}

// A volume hanging on a mover: placed by the anchor after every step, it
// finds contacts where the previous step left it, one step behind.
TEST_F(TriggerVolumeTest, AnchoredItFollowsAKinematicBodyOneStepBehind) {
    TestBox::Setup moving;
    moving.type = b2_kinematicBody;
    // 2.55 units per step: no placement comes within Box2D's contact
    // margin (about 1.3 units) of the prop without passing its edge.
    moving.velocity = Vector2(150, 0);
    level.setFactory("Mechanism", LevelTest::makes<TestBox>(moving));
    TestBox::Setup parked;
    parked.type = b2_staticBody;
    parked.halfWidth = 2;
    level.setFactory("Holdable", LevelTest::makes<TestBox>(parked));
    const std::string text =
        "mapSize: (1024,768)\n"
        "type: {TestBox}\n"
        "obj: 1 < origin: (260,150) >\n"
        "type: {TestMover}\n"
        "obj: 5 < origin: (150,300) >\n"
        "type: {TriggerVolume}\n"
        "obj: 9 < numProps: 3 shape: < point: (100,100) point: (200,200) shape: {abox} > >\n"
        "\t{TriggerType} {AnyPropOrListed}\n"
        "\t{Anchor} 5\n{}\n"
        "\t{RotateWithAnchor} 0\n";
    load(text);
    std::shared_ptr<TestBox> mover = level.object<TestBox>(5);
    std::shared_ptr<Physics::PhysicsBody> sensor = volume->getBody();
    ASSERT_TRUE(mover && sensor);
    EXPECT_FALSE(volume->getRotateWithAnchor());

    // The parked prop spans x 258 to 262; the volume's right edge starts at
    // 200 and reaches it once the volume has moved 58 units.
    int placedOver = -1;
    int sawIt = -1;
    for (int step = 0; step < 40 && sawIt < 0; ++step) {
        level.step();
        const Vector2 offset = sensor->getPosition() - Vector2(150, 150);
        EXPECT_NEAR(mover->body->getPosition().x() - 150, offset.x(), 1e-6);
        EXPECT_NEAR(0.0, offset.y(), 1e-6);
        if (volume->isSignalOn()) sawIt = step;
        if (placedOver < 0 && 200 + offset.x() > 258) placedOver = step;
    }
    ASSERT_GE(placedOver, 0);
    EXPECT_EQ(placedOver + 1, sawIt);
}

TEST_F(TriggerVolumeTest, WithoutRotatingItKeepsItsOrientationOnATurningAnchor) {
    TestBox::Setup turning;
    turning.type = b2_kinematicBody;
    turning.angularVelocity = 3;
    level.setFactory("Mechanism", LevelTest::makes<TestBox>(turning));
    for (bool rotate : {false, true}) {
        const std::string text = std::string(
                                     "mapSize: (1024,768)\n"
                                     "type: {TestMover}\n"
                                     "obj: 5 < origin: (150,150) >\n"
                                     "type: {TriggerVolume}\n"
                                     "obj: 9 < numProps: 2 shape: < point: (300,100) point: (400,200) shape: {abox} > >\n"
                                     "\t{Anchor} 5\n{}\n"
                                     "\t{RotateWithAnchor} ") +
                                 (rotate ? "1" : "0") + "\n";
        load(text);
        std::shared_ptr<TestBox> mover = level.object<TestBox>(5);
        level.step(20);
        const double turned = mover->body->getAngle().radians();
        EXPECT_GT(turned, 0.5);
        if (rotate) {
            EXPECT_NEAR(turned, volume->getBody()->getAngle().radians(), 1e-4);
            EXPECT_NEAR(150 + 200 * std::cos(turned), volume->getBody()->getPosition().x(), 1e-3);
        } else {
            EXPECT_EQ(0.0, volume->getBody()->getAngle().radians());
            EXPECT_NEAR(350.0, volume->getBody()->getPosition().x(), 1e-9);
        }
    }
}

}  // namespace
