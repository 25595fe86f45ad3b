// The real game under a display: the story level of the brick wall. The
// player takes the bomb the pipe drops, carries it past the torch by the
// wall, whose flame lights the fuse, sets it down by the wall and runs; the
// blast breaks the wall into bricks that fall and fade, and the way to the
// exit is open. The frames before and after show brick, then the room
// behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <box2d/b2_world.h>

#include "foundation/input/ScreenSize.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "object/fixture/BrickObject.h"
#include "object/fixture/BrickWall.h"
#include "object/prop/FuseBomb.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerPhysicsObject.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;
using Math::Vector2;

namespace {

// The brick wall of the level stands from 704 to 768 and from 32 to 192;
// the middle of one of its bricks, clear of the banner over the middle of
// the screen.
const Vector2 wallPoint(720, 72);

class BlastLevelGLTest : public StoryLevelGLTest {
protected:
    BlastLevelGLTest() : StoryLevelGLTest("blast-gl-home", "level/story/blast.fhm") {}

    Vector2 playerPosition() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject()->getPosition();
    }

    // Holds the key until the player passes x (or a time-out), then lets go.
    bool walkTo(double x, SDLKey direction) {
        key(direction, true);
        for (int i = 0; i < 600; ++i) {
            frames(1);
            const double at = playerPosition().x();
            if (direction == SDLK_d ? at >= x : at <= x) break;
        }
        key(direction, false);
        frames(2);
        return direction == SDLK_d ? playerPosition().x() >= x : playerPosition().x() <= x;
    }

};

TEST_F(BlastLevelGLTest, ACarriedBombLitByTheTorchBreaksTheWallOpen) {
    // The player faces the mouse: to the right.
    mouseAt(Project::Input::screenWidth() - 1, Project::Input::screenHeight() / 2);
    // The pipe's bomb falls to the floor.
    runToStep(90);
    std::vector<TWObject::FuseBomb*> bombs = withBodies<TWObject::FuseBomb>();
    ASSERT_EQ(bombs.size(), 1u);
    ASSERT_EQ(withBodies<TWObject::BrickWall>().size(), 1u);
    const GameScreenshot before(*game, wallPoint);
    const ScreenPixel brick = before.at(wallPoint.x(), wallPoint.y());
    // Brick red.
    EXPECT_GT(brick.r, brick.b + 40);

    ASSERT_TRUE(walkTo(bombs[0]->getPosition().x() - 50, SDLK_d));
    press(SDLK_e);
    std::shared_ptr<TWPlayer::PlayerHoldObject> hold =
        TWPlayer::GlobalPlayerManager::getInstance()->getPlayerHoldObject();
    ASSERT_TRUE(hold->isHolding());
    ASSERT_TRUE(walkTo(590, SDLK_d));
    frames(10);
    bombs = withBodies<TWObject::FuseBomb>();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_TRUE(bombs[0]->isLit());
    press(SDLK_e);
    EXPECT_FALSE(hold->isHolding());
    ASSERT_TRUE(walkTo(250, SDLK_a));

    // The fuse burns out; the wall breaks in the step after the blast.
    for (int i = 0; i < 400 && !withBodies<TWObject::BrickWall>().empty(); ++i) frames(1);
    EXPECT_TRUE(withBodies<TWObject::BrickWall>().empty());
    EXPECT_FALSE(withBodies<TWObject::BrickObject>().empty());
    // The bricks fade and vanish within their lifetime.
    frames(200);
    EXPECT_TRUE(withBodies<TWObject::BrickObject>().empty());
    const GameScreenshot after(*game, wallPoint);
    const ScreenPixel behind = after.at(wallPoint.x(), wallPoint.y());
    EXPECT_LT(behind.r, brick.r - 40);

    // The way is open.
    EXPECT_TRUE(walkTo(1000, SDLK_d));
}

}  // namespace
