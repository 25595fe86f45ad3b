// The story level "Spring" in the real game under a display: the player's
// weight takes the first spring platform down its shaft to the middle
// floor; stepped off, it springs back up and plugs the shaft again. The
// second spring, on a deeper rail of its own shape list, takes the player to
// the bottom, and the exit back under the start ends the level.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "geometry/physics/PhysicsBody.h"
#include "object/mechanism/MechanismStoryGLTest.h"
#include "object/mechanism/SpringRailObject.h"

using namespace Project;

namespace {

class SpringLevelGLTest : public MechanismStoryGLTest {
protected:
    SpringLevelGLTest() : MechanismStoryGLTest("spring-gl-home", "level/story/spring.fhm") {}

    // The level's two springs, the one at the smaller x first.
    std::vector<TWObject::SpringRailObject*> springs() const {
        std::vector<TWObject::SpringRailObject*> found = withBodies<TWObject::SpringRailObject>();
        std::sort(found.begin(), found.end(), [](TWObject::SpringRailObject* a, TWObject::SpringRailObject* b) {
            return a->getPlatformBody()->getPosition().x() < b->getPlatformBody()->getPosition().x();
        });
        return found;
    }
    static double height(const TWObject::SpringRailObject* spring) {
        return spring->getPlatformBody()->getPosition().y();
    }
    // Frames until the platform is below y (at most maxFrames).
    void waitBelow(const TWObject::SpringRailObject* spring, double y, int maxFrames) {
        for (int i = 0; i < maxFrames && height(spring) >= y; ++i) frames(1);
    }
};

// The first platform rests at (464,472) above a rail to (464,266); the
// second at (880,248), its rail 200 deep. The exit is at the bottom left.
TEST_F(SpringLevelGLTest, ThePlayersWeightRidesTheSpringsDownToTheExit) {
    std::vector<TWObject::SpringRailObject*> found = springs();
    ASSERT_EQ(2u, found.size());
    TWObject::SpringRailObject* first = found[0];
    TWObject::SpringRailObject* second = found[1];
    ASSERT_TRUE(first->isSpringOn());
    EXPECT_NEAR(472.0, height(first), 2.0);
    EXPECT_NEAR(248.0, height(second), 2.0);

    // Onto the first platform; the weight takes it to the rail's foot.
    runRightTo(458, 300);
    waitBelow(first, 280, 400);
    EXPECT_LT(height(first), 280.0);
    EXPECT_LT(playerPosition().y(), 330.0);
    EXPECT_GT(playerPosition().y(), 256.0);

    // Off to the right; the spring takes the empty platform back up.
    runRightTo(700, 300);
    frames(120);
    EXPECT_NEAR(472.0, height(first), 16.0);

    // Onto the second, deeper one, down to the bottom, and left to the exit.
    runRightTo(874, 300);
    waitBelow(second, 60, 500);
    EXPECT_LT(height(second), 60.0);
    EXPECT_LT(playerPosition().y(), 120.0);
    key(SDLK_LEFT, true);
    lookLeft();
    EXPECT_TRUE(runUntilFinished(600));
    key(SDLK_LEFT, false);
    EXPECT_LT(playerPosition().x(), 200.0);
}

}  // namespace
