// The story level "Belt" in the real game under a display: the crate on
// the shelf's belt stays put until the player pulls the lever; the belt then
// carries it off the shelf's end to the ledge's foot, the player climbs it
// and the ledge, and the level ends.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "object/mechanism/ConveyorBelt.h"
#include "object/mechanism/MechanismStoryGLTest.h"
#include "object/prop/HoldableObject.h"
#include "signal/switch/Switch.h"
#include "support/GameScreenshot.h"

using namespace Project;

namespace {

class BeltLevelGLTest : public MechanismStoryGLTest {
protected:
    BeltLevelGLTest() : MechanismStoryGLTest("belt-gl-home", "level/story/belt.fhm") {}
};

// The belt runs along the shelf from (480,208) to (928,208); the ledge's
// face is at x 1056 and its top at 176; the lever is at (384,80).
TEST_F(BeltLevelGLTest, TheLeverRunsTheBeltThatBringsTheCrateToClimb) {
    std::vector<TWObject::HoldableObject*> crates = withBodies<TWObject::HoldableObject>();
    ASSERT_EQ(1u, crates.size());
    TWObject::HoldableObject* crate = crates[0];
    ASSERT_EQ(1u, withBodies<TWObject::ConveyorBelt>().size());
    const Math::Vector2 crateStart = crate->getPosition();

    // The belt waits for its lever: the crate has not moved.
    runRightTo(360, 300);
    frames(20);
    EXPECT_NEAR(crateStart.x(), crate->getPosition().x(), 1.0);
    std::shared_ptr<TWObject::Switch> lever = std::dynamic_pointer_cast<TWObject::Switch>(activationTarget());
    ASSERT_TRUE(lever);
    const GameScreenshot still(*game, Math::Vector2(700, 200));
    press(SDLK_e);
    frames(5);
    EXPECT_TRUE(lever->isOn());

    // The treads move (the picture of the belt changes) and the crate rides
    // to the shelf's end and drops to the floor by the ledge.
    frames(10);
    EXPECT_GT(crate->getPosition().x(), crateStart.x() + 10.0);
    const GameScreenshot running(*game, Math::Vector2(700, 200));
    EXPECT_GT(running.differingPixels(still), 200);
    for (int i = 0; i < 600 && !(crate->isGrounded() && crate->getPosition().y() < 80.0); ++i) frames(1);
    EXPECT_GT(crate->getPosition().x(), 928.0);
    EXPECT_LT(crate->getPosition().x(), 1056.0);
    EXPECT_LT(crate->getPosition().y(), 80.0);

    // Onto the crate and up the ledge to the exit.
    runRightTo(crate->getPosition().x() - 60.0, 300);
    key(SDLK_RIGHT, true);
    for (int hop = 0; hop < 4 && playerPosition().y() < 176.0; ++hop) {
        frames(10);
        jump();
    }
    EXPECT_TRUE(runUntilFinished(300));
    key(SDLK_RIGHT, false);
    EXPECT_GT(playerPosition().y(), 176.0);
}

}  // namespace
