// The story level "Circuit" in the real game under a display: its logic runs
// on its own, and its lights and wires change as it does.
#include <gtest/gtest.h>

#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class CircuitLevelGLTest : public StoryLevelGLTest {
protected:
    CircuitLevelGLTest() : StoryLevelGLTest("circuit-gl-home", "level/story/circuit.fhm") {}
};

// The oscillator is on for steps 0-19, 60-79, ... and the delay repeats it
// 60 steps later; the NOT gate shows the delay inverted. At step 70 the
// oscillator's and the delay's green lights are lit and the NOT gate's red
// one dark; at step 100 the other way round; the wires change with them.
TEST_F(CircuitLevelGLTest, LightsAndWiresFollowTheRunningCircuit) {
    // The circuit is watched from the middle of the room.
    const Math::Vector2 room(640, 384);
    runToStep(70);
    const GameScreenshot lit(*game, room);
    runToStep(100);
    const GameScreenshot dark(*game, room);

    EXPECT_TRUE(isGreen(lit.at(240, 420)));
    EXPECT_TRUE(isGreen(lit.at(592, 420)));
    EXPECT_FALSE(isRed(lit.at(944, 300)));
    EXPECT_FALSE(isGreen(dark.at(240, 420)));
    EXPECT_FALSE(isGreen(dark.at(592, 420)));
    EXPECT_TRUE(isRed(dark.at(944, 300)));
    // The timer runs through both (a second from each rising edge).
    EXPECT_TRUE(isGreen(lit.at(592, 180)));
    EXPECT_TRUE(isGreen(dark.at(592, 180)));
    // Lights and dots together: far more than a few stray pixels.
    EXPECT_GT(lit.differingPixels(dark), 1000);
}

}  // namespace
