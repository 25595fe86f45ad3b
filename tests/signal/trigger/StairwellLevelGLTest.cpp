// The story level "Stairwell" in the real game under a display: the stair
// door's energy gate stands until the player walks back to the mannequin;
// there the level takes the player's controls, unlocks the door and walks
// the player in, gives the controls back before the step, and the stair
// door past the step ends the level. The mannequin, a figure of the player
// scaled by its map object's transform, stands on the floor as tall as the
// player.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "object/zone/EnergyGate.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "support/GameScreenshot.h"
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

// The highest and lowest points (world y) of the coloured figure drawn
// between x0 and x1: hair, skin and clothes, or the mannequin's wood,
// stand out in colour from the grey hall by more than chroma. lowest >
// highest when nothing is found.
struct Extent {
    double lowest = 1e9;
    double highest = -1e9;
};

Extent figureExtent(const GameScreenshot& shot, double x0, double x1, int chroma) {
    Extent extent;
    for (double y = 0; y < 500; y += 1.0) {
        for (double x = x0; x < x1; x += 1.0) {
            const ScreenPixel p = shot.at(x, y);
            if (p.r < 0) continue;
            if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > chroma) {
                extent.lowest = std::min(extent.lowest, y);
                extent.highest = std::max(extent.highest, y);
            }
        }
    }
    return extent;
}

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

TEST_F(StairwellLevelGLTest, TheMannequinStandsOnTheFloorAsTallAsThePlayer) {
    // The player stands still at the start, right of the mannequin.
    frames(60);
    const double playerX = playerPosition().x();
    const GameScreenshot shot(*game, Math::Vector2(300, 120));
    const Extent player = figureExtent(shot, playerX - 30, playerX + 30, 60);
    // The mannequin stands at x 160; the floor's top is at y 32. Its wood
    // is a duller colour than her clothes.
    const Extent mannequin = figureExtent(shot, 130, 190, 24);
    ASSERT_LT(player.lowest, player.highest);
    ASSERT_LT(mannequin.lowest, mannequin.highest);
    EXPECT_NEAR(player.highest - player.lowest, mannequin.highest - mannequin.lowest, 12.0);
    EXPECT_NEAR(32.0, mannequin.lowest, 6.0);
}

}  // namespace
