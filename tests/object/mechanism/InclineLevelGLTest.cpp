// The story level "Incline" in the real game under a display: the player
// stands on the platform in the floor's pit, pulls the lever behind it and
// rides the platform up its slanting rail (a shape list of its own) to the
// ledge, then walks on to the exit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "geometry/physics/PhysicsBody.h"
#include "object/mechanism/MechanismStoryGLTest.h"
#include "object/mechanism/MotorRailObject.h"
#include "signal/switch/Switch.h"

using namespace Project;

namespace {

class InclineLevelGLTest : public MechanismStoryGLTest {
protected:
    InclineLevelGLTest() : MechanismStoryGLTest("incline-gl-home", "level/story/incline.fhm") {}
};

// The platform rests at (576,24) and climbs to (960,408), by the ledge's
// face at x 1024; the lever is at (576,80).
TEST_F(InclineLevelGLTest, TheLeverDrivesThePlatformUpItsSlantToTheLedge) {
    ASSERT_EQ(1u, withBodies<TWObject::MotorRailObject>().size());
    TWObject::MotorRailObject* incline = withBodies<TWObject::MotorRailObject>()[0];
    EXPECT_EQ(Math::Vector2(576, 24), incline->getPlatformBody()->getPosition());

    runRightTo(570, 300);
    frames(20);
    std::shared_ptr<TWObject::Switch> lever = std::dynamic_pointer_cast<TWObject::Switch>(activationTarget());
    ASSERT_TRUE(lever);
    press(SDLK_e);
    frames(5);
    EXPECT_TRUE(lever->isOn());

    // Half way up the platform has moved as far right as up.
    for (int i = 0; i < 400 && incline->getPlatformBody()->getPosition().y() < 216.0; ++i) frames(1);
    const Math::Vector2 halfWay = incline->getPlatformBody()->getPosition();
    EXPECT_NEAR(halfWay.x() - 576.0, halfWay.y() - 24.0, 4.0);
    for (int i = 0; i < 400 && !incline->isAtFinish(); ++i) frames(1);
    frames(20);
    EXPECT_TRUE(incline->isAtFinish());
    const Math::Vector2 top = incline->getPlatformBody()->getPosition();
    EXPECT_NEAR(960.0, top.x(), 1.0);
    EXPECT_NEAR(408.0, top.y(), 1.0);
    // The player rode it.
    EXPECT_GT(playerPosition().y(), 410.0);

    key(SDLK_RIGHT, true);
    EXPECT_TRUE(runUntilFinished(300));
    key(SDLK_RIGHT, false);
    EXPECT_GT(playerPosition().x(), 1024.0);
}

}  // namespace
