// The player's control: the run input from the move and walk actions, and
// directed mode, where a level script sets the inputs.
#include <gtest/gtest.h>

#include "player/PlayerTestWorld.h"

using namespace PlayerTest;
using Project::TWPlayer::PlayerControl;

namespace {

TEST(PlayerControlTest, TheRunInputFollowsTheMoveAndWalkActions) {
    PlayerWorld w;
    w.spawnAt(Vector2());
    const double walkFactor = w.settings->get("player.walkMoveFactor").getDouble();
    const struct {
        bool left, right, walk;
        double expected;
    } cases[] = {
        {false, false, false, 0.0}, {true, false, false, -1.0}, {false, true, false, 1.0},
        {true, true, false, 0.0},   {false, true, true, walkFactor}, {true, false, true, -walkFactor},
    };
    for (const auto& c : cases) {
        w.hold(Input::moveLeftAction, c.left);
        w.hold(Input::moveRightAction, c.right);
        w.hold(Input::walkAction, c.walk);
        w.step();
        EXPECT_EQ(c.expected, w.control()->getWalk()) << c.left << c.right << c.walk;
    }
    // Taking a weapon holds the player still.
    w.hold(Input::walkAction, false);
    w.state()->setActionState(Project::TWPlayer::PlayerState::TakingWeapon);
    w.step();
    EXPECT_EQ(0.0, w.control()->getWalk());
}

TEST(PlayerControlTest, DirectedInputPressesOnceAndMovesUntilReleased) {
    PlayerWorld w;
    w.spawnAt(Vector2());
    auto control = w.control();
    control->setControlMode(PlayerControl::Directed);
    control->setControlMode(PlayerControl::Directed);
    EXPECT_EQ(PlayerControl::Live, control->getPreviousControlMode());

    control->setDirectedInput(Input::jumpAction, true);
    control->setDirectedInput(Input::moveRightAction, true);
    control->setDirectedInput(14, true);
    control->setDirectedInput(-1, true);
    w.step();
    EXPECT_TRUE(control->wasActionPressed(Input::jumpAction));
    EXPECT_TRUE(control->isJumpHeld());
    EXPECT_EQ(1.0, control->getWalk());
    w.step();
    // The jump was one press; the move goes on, and a directed jump is
    // always held to its full height.
    EXPECT_FALSE(control->isActionDown(Input::jumpAction));
    EXPECT_TRUE(control->isJumpHeld());
    EXPECT_EQ(1.0, control->getWalk());
    control->setDirectedInput(Input::moveRightAction, false);
    w.step();
    EXPECT_EQ(0.0, control->getWalk());
    EXPECT_EQ(Input::GameInputState::ActionSet(0), control->getDirectedInputState().getDownSet());
}

}  // namespace
