// The story level "Gates" in the real game under a display: three doors of
// energy, each opened by its bit of logic (an AND gate, an XOR gate, a
// selector stepped by delayed pulses), and the exit behind the last. The AND
// gate also sends the crate from its glass case into the case on the ledge
// beyond, and a hint says so.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "foundation/input/ScreenSize.h"
#include "game/play/GlobalMessageManager.h"
#include "object/Activator.h"
#include "object/prop/HoldableObject.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "signal/switch/Switch.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class GatesLevelGLTest : public StoryLevelGLTest {
protected:
    GatesLevelGLTest() : StoryLevelGLTest("gates-gl-home", "level/story/gates.fhm") {}

    std::shared_ptr<TWObject::Switch> leverInReach() const {
        return std::dynamic_pointer_cast<TWObject::Switch>(
            TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl()->getActivationTarget());
    }

    // Walks right to x, stands, and pulls the lever in reach with the
    // activate key; returns the lever's state after the pull.
    bool pullLeverFrom(double x) {
        runRightTo(x, 400);
        frames(20);
        std::shared_ptr<TWObject::Switch> lever = leverInReach();
        EXPECT_TRUE(lever) << "no lever in reach at x " << playerPosition().x();
        if (!lever) return false;
        key(SDLK_e, true);
        frames(1);
        key(SDLK_e, false);
        frames(5);
        return lever->isOn();
    }

    // Runs at a door that must hold the player left of doorX, then walks
    // back left to backTo.
    void expectShutDoor(double doorX, double backTo, const char* what) {
        runRightTo(doorX + 200, 150);
        EXPECT_LT(playerPosition().x(), doorX) << what;
        key(SDLK_LEFT, true);
        for (int i = 0; i < 300 && playerPosition().x() > backTo; ++i) frames(1);
        key(SDLK_LEFT, false);
        frames(20);
    }

    Math::Vector2 cratePosition() const {
        for (Physics::PhysicsParent* parent : bodyParents()) {
            if (auto* crate = dynamic_cast<TWObject::HoldableObject*>(parent)) return crate->getPosition();
        }
        ADD_FAILURE() << "no crate";
        return Math::Vector2();
    }
};

TEST_F(GatesLevelGLTest, EachDoorOpensToItsLogicAndTheExitFinishesTheLevel) {
    mouseAt(Input::screenWidth() - 10, Input::screenHeight() / 2);
    frames(10);
    EXPECT_GT(cratePosition().y(), 384.0) << "the crate starts in its case on the shelf";

    // Room one: one lever is not enough for the AND gate.
    EXPECT_TRUE(pullLeverFrom(196));
    expectShutDoor(672, 360, "the first door let the player through with one lever");
    // Both levers: the door opens and the crate is delivered into the case
    // on the ledge, which the hint tells.
    EXPECT_EQ(std::string::npos, game->getMessageManager()->getTutorialText().find("crate"));
    EXPECT_TRUE(pullLeverFrom(356));
    frames(20);
    const Math::Vector2 crate = cratePosition();
    EXPECT_GT(crate.x(), 904.0);
    EXPECT_LT(crate.x(), 1016.0);
    EXPECT_GT(crate.y(), 304.0);
    EXPECT_LT(crate.y(), 416.0);
    EXPECT_NE(std::string::npos, game->getMessageManager()->getTutorialText().find("crate"));

    // Room two: both levers start on; pulling one makes the XOR gate answer.
    EXPECT_FALSE(pullLeverFrom(772));
    runRightTo(1400, 400);
    ASSERT_GT(playerPosition().x(), 1380.0) << "the second door stayed shut";

    // Room three: one pulse moves the selector one lamp on, not enough.
    EXPECT_TRUE(pullLeverFrom(1476));
    frames(150);
    expectShutDoor(2112, 1500, "the last door opened after one pulse");
    // A second pulse, once the button is back up, reaches the last lamp.
    EXPECT_TRUE(pullLeverFrom(1476));
    frames(90);
    EXPECT_EQ(0, finished->count);
    key(SDLK_RIGHT, true);
    runUntilFinished(900);
    key(SDLK_RIGHT, false);
    EXPECT_EQ(1, finished->count);
    EXPECT_GT(playerPosition().x(), 2112.0);
}

}  // namespace
