// The climb before the high wall of the story level "Lamplight", in the
// real game under a display: from the near edge, the middle or the far edge
// of each ledge, or running across it, the run key towards the next ledge
// and a held jump land the player on that ledge, the ledges standing against
// the walls so that no run carries her past one; from the last, the same
// jump takes her over the wall. From the floor the same jump lands on the
// step at the foot of the climb.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

#include "foundation/math/Vector2.h"
#include "player/PlayerPhysicsObject.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;
using Math::Vector2;

namespace {

// The player's origin stands this high over the ground under her feet, and
// her feet reach this far to either side of it.
const double feetDepth = 30.0;
const double feetReach = 11.0;

struct Ledge {
    double left, right, top;
};
// The step at the foot of the climb, then the ledges from side to side:
// right ones against the high wall, left ones against the hanging column.
const Ledge ledges[] = {
    {1200, 1280, 112}, {1048, 1128, 192}, {1200, 1280, 272}, {1048, 1128, 352}, {1200, 1280, 432},
};
const int ledgeCount = sizeof(ledges) / sizeof(ledges[0]);
// The top of the high wall, and its right face: past it lies the exit.
const double wallTop = 512.0;
const double wallRight = 1312.0;

enum Start { NearEdge, Middle, FarEdge, RunAcross };
const char* const startNames[] = {"near edge", "middle", "far edge", "running across"};

class LamplightClimbGLTest : public StoryLevelGLTest {
protected:
    LamplightClimbGLTest() : StoryLevelGLTest("lamplight-climb-gl-home", "level/story/lamplight.fhm") {}

    // Puts the player on the ledge at x, standing still.
    bool standOn(const Ledge& ledge, double x) {
        player()->setPosition(Vector2(x, ledge.top + feetDepth + 1.0));
        player()->clearVelocity();
        frames(20);
        return player()->isOnGround() && std::abs(playerPosition().y() - (ledge.top + feetDepth)) < 2.0;
    }

    // Holds the run key and jump until the player stands on ground again
    // after leaving it, or passes over the high wall (or a time-out); where
    // she is then.
    Vector2 jumpTowards(SDLKey run) {
        key(run, true);
        key(SDLK_SPACE, true);
        bool left = false;
        for (int i = 0; i < 120 && playerPosition().x() <= wallRight; ++i) {
            frames(1);
            if (!player()->isOnGround()) left = true;
            if (left && player()->isOnGround()) break;
        }
        key(SDLK_SPACE, false);
        key(run, false);
        return playerPosition();
    }
};

TEST_F(LamplightClimbGLTest, EveryLedgeIsReachedWithARunAndAHeldJumpFromAnywhereOnTheOneBelow) {
    frames(30);
    for (int from = 0; from < ledgeCount; ++from) {
        const Ledge& ledge = ledges[from];
        // Towards the next ledge; from the last, towards the wall.
        const bool toLeft = from + 1 < ledgeCount && ledges[from + 1].left < ledge.left;
        const SDLKey run = toLeft ? SDLK_a : SDLK_d;
        const double nearEdge = toLeft ? ledge.left + feetReach + 1.0 : ledge.right - feetReach - 1.0;
        const double farEdge = toLeft ? ledge.right - feetReach - 1.0 : ledge.left + feetReach + 1.0;
        for (int start = NearEdge; start <= RunAcross; ++start) {
            const std::string where = "ledge " + std::to_string(from) + ", " + startNames[start];
            const double middle = (ledge.left + ledge.right) / 2.0;
            const double x = start == NearEdge ? nearEdge : start == Middle ? middle : farEdge;
            ASSERT_TRUE(standOn(ledge, x)) << where;
            if (start == RunAcross) {
                // Run from the far edge and jump at the near one.
                key(run, true);
                for (int i = 0; i < 60 && (toLeft ? playerPosition().x() > nearEdge
                                                  : playerPosition().x() < nearEdge);
                     ++i) {
                    frames(1);
                }
            }
            const Vector2 landed = jumpTowards(run);
            if (from + 1 < ledgeCount) {
                const Ledge& next = ledges[from + 1];
                EXPECT_NEAR(next.top + feetDepth, landed.y(), 2.0) << where;
                EXPECT_GE(landed.x(), next.left) << where;
                EXPECT_LE(landed.x(), next.right) << where;
            } else {
                // Over the high wall, towards the exit.
                EXPECT_GT(landed.x(), wallRight) << where;
                EXPECT_GT(landed.y(), wallTop) << where;
            }
        }
    }
}

TEST_F(LamplightClimbGLTest, FromTheFloorARunAndAHeldJumpLandOnTheStep) {
    frames(30);
    ASSERT_TRUE(standOn(Ledge{1000, 1200, 32}, 1150.0));
    const Vector2 onStep = jumpTowards(SDLK_d);
    EXPECT_NEAR(ledges[0].top + feetDepth, onStep.y(), 2.0);
    EXPECT_GE(onStep.x(), ledges[0].left);
}

}  // namespace
