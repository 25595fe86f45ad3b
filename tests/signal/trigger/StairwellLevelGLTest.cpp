// The story level "Stairwell" in the real game under a display: the stair
// door's energy gate stands until the player walks back to the mannequin;
// there the level takes the player's controls, unlocks the door and walks
// the player in, gives the controls back before the step, and the stair
// door past the step ends the level.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "object/zone/EnergyGate.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class StairwellLevelGLTest : public StoryLevelGLTest {
protected:
    StairwellLevelGLTest() : StoryLevelGLTest("stairwell-gl-home", "level/story/stairwell.fhm") {}

    std::int32_t controlMode() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerControl()->getControlMode();
    }
};

TEST_F(StairwellLevelGLTest, TheMannequinStartsTheWalkInTheDoorUnlocksAndEndsTheLevel) {
    // Standing at the start nothing happens: the controls stay the player's
    // and the door is locked.
    frames(60);
    EXPECT_EQ(TWPlayer::PlayerControl::Live, controlMode());
    const std::vector<TWObject::EnergyGate*> gates = withBodies<TWObject::EnergyGate>();
    ASSERT_EQ(1u, gates.size());
    EXPECT_TRUE(gates[0]->isOn());

    // Back at the mannequin the level takes over: no key is pressed, yet
    // the player walks right under the level's control, and the door opens.
    key(SDLK_LEFT, true);
    for (int i = 0; i < 200 && controlMode() != TWPlayer::PlayerControl::Directed; ++i) frames(1);
    key(SDLK_LEFT, false);
    ASSERT_EQ(TWPlayer::PlayerControl::Directed, controlMode()) << "the mannequin did not start the walk";
    const double startX = playerPosition().x();
    EXPECT_LT(startX, 310.0);
    for (int i = 0; i < 400 && controlMode() == TWPlayer::PlayerControl::Directed; ++i) frames(1);
    ASSERT_EQ(TWPlayer::PlayerControl::Live, controlMode()) << "the controls never came back";
    EXPECT_GT(playerPosition().x(), startX + 400);
    EXPECT_GT(playerPosition().x(), 780.0);
    EXPECT_FALSE(gates[0]->isOn());

    // Let go, the player stops: the forced run ended with the control.
    frames(60);
    const double stopped = playerPosition().x();
    frames(30);
    EXPECT_NEAR(stopped, playerPosition().x(), 2.0);
    EXPECT_LT(stopped, 880.0);

    // Up the step and down the ramp to the door: the level ends once.
    key(SDLK_RIGHT, true);
    int jumpFor = 0;
    double lastX = playerPosition().x();
    for (int frame = 0; frame < 900 && finished->count == 0; ++frame) {
        frames(1);
        const double x = playerPosition().x();
        if (jumpFor == 0 && x - lastX < 0.5 && frame % 20 == 0) {
            key(SDLK_UP, true);
            jumpFor = 25;
        }
        if (jumpFor > 0 && --jumpFor == 0) key(SDLK_UP, false);
        lastX = x;
    }
    key(SDLK_RIGHT, false);
    key(SDLK_UP, false);
    EXPECT_EQ(1, finished->count);
    EXPECT_GT(playerPosition().x(), 1400.0);
}

}  // namespace
