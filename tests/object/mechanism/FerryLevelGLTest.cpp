// The story level "Ferry" in the real game under a display: the player
// holds the plate down until the ferry comes over, steps onto it and rides
// it back across the gap once the plate's late signal goes off (walking
// out of the plate's pit up its sloped edge, without a jump); at the
// middle bank the lever turns the standing bridge down across the second
// gap, and over it the exit ends the level.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "geometry/physics/PhysicsBody.h"
#include "object/mechanism/DynamicMotorRailObject.h"
#include "object/mechanism/MechanismStoryGLTest.h"
#include "object/mechanism/MotorRevolvingObject.h"
#include "signal/switch/PressurePlate.h"
#include "signal/switch/Switch.h"

using namespace Project;

namespace {

class FerryLevelGLTest : public MechanismStoryGLTest {
protected:
    FerryLevelGLTest() : MechanismStoryGLTest("ferry-gl-home", "level/story/ferry.fhm") {}
};

// The ferry waits at (768,216) and comes to (512,216), flush with the near
// bank's edge at 448; the plate is at (368,219); the bridge turns about
// (976,216) from up to across the gap from 960 to 1104; its lever is at
// (880,272).
TEST_F(FerryLevelGLTest, ThePlateCallsTheFerryThatCarriesThePlayerAndTheLeverLowersTheBridge) {
    ASSERT_EQ(1u, withBodies<TWObject::DynamicMotorRailObject>().size());
    ASSERT_EQ(1u, withBodies<TWObject::MotorRevolvingObject>().size());
    ASSERT_EQ(1u, withBodies<TWObject::PressurePlate>().size());
    const Physics::PhysicsBody& deck = *withBodies<TWObject::DynamicMotorRailObject>()[0]->getPlatformBody();
    TWObject::MotorRevolvingObject* bridge = withBodies<TWObject::MotorRevolvingObject>()[0];
    TWObject::PressurePlate* plate = withBodies<TWObject::PressurePlate>()[0];
    EXPECT_NEAR(768.0, deck.getPosition().x(), 2.0);
    EXPECT_TRUE(bridge->isAtAngle(Math::Angle::fromDegrees(90)));

    // On the plate the ferry comes over and waits.
    runRightTo(360, 300);
    for (int i = 0; i < 300 && deck.getPosition().x() > 514.0; ++i) frames(1);
    EXPECT_TRUE(plate->isSignalOn());
    EXPECT_NEAR(512.0, deck.getPosition().x(), 3.0);
    frames(30);
    EXPECT_NEAR(512.0, deck.getPosition().x(), 3.0);

    // Walked up the pit's sloped edge and onto the ferry, with no jump: the
    // plate rises at once, the ferry waits a moment, then takes the player
    // across.
    runRightTo(500, 100);
    frames(30);
    EXPECT_GT(playerPosition().x(), 460.0);
    EXPECT_LT(playerPosition().x(), 560.0);
    EXPECT_GT(playerPosition().y(), 224.0);
    EXPECT_FALSE(plate->isSignalOn());
    EXPECT_NEAR(512.0, deck.getPosition().x(), 3.0);
    for (int i = 0; i < 400 && deck.getPosition().x() < 766.0; ++i) frames(1);
    EXPECT_NEAR(768.0, deck.getPosition().x(), 3.0);
    EXPECT_GT(playerPosition().y(), 224.0);
    EXPECT_GT(playerPosition().x(), 704.0);

    // To the lever; the bridge turns down across the gap.
    runRightTo(870, 200);
    frames(10);
    std::shared_ptr<TWObject::Switch> lever = std::dynamic_pointer_cast<TWObject::Switch>(activationTarget());
    ASSERT_TRUE(lever);
    press(SDLK_e);
    for (int i = 0; i < 300 && !bridge->isAtAngle(Math::Angle()); ++i) frames(1);
    EXPECT_TRUE(bridge->isAtAngle(Math::Angle()));

    // Over the bridge to the exit.
    key(SDLK_RIGHT, true);
    EXPECT_TRUE(runUntilFinished(400));
    key(SDLK_RIGHT, false);
    EXPECT_GT(playerPosition().x(), 1104.0);
    EXPECT_GT(playerPosition().y(), 224.0);
}

}  // namespace
