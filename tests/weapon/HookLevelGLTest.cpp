// The story level "Hook" in the real game under a display, before and after
// the grapple gun is taken: a player who runs into the pit without the gun
// climbs back out by the step at its near wall and takes the gun; the hint
// asking for the gun shows only while it is still on its stand, the hint
// on shooting once it is taken; the block with a ring by the left wall
// holds the claw and pulls the player back to it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "game/play/GlobalMessageManager.h"
#include "player/PlayerWeaponState.h"
#include "support/WeaponLevelGLTest.h"

using namespace Project;

namespace {

// The near platform's top and edge, and the stand on it.
const double platformTop = 160.0;
const double pitEdge = 512.0;
const double standX = 384.0;
// The block with a ring, resting on the platform by the left wall.
const Math::Vector2 ringBlock(96.0, 182.0);

class HookLevelGLTest : public WeaponLevelGLTest {
protected:
    HookLevelGLTest() : WeaponLevelGLTest("hook-gl-home", "level/story/hook.fhm", "hook") {}

    std::string hint() const { return game->getMessageManager()->getTutorialText(); }
    bool asksForTheGun() const { return hint().find("Take the grapple gun") != std::string::npos; }
    bool hasWeapon() const { return player().getPlayerWeaponState()->getActiveWeapon() != nullptr; }

    // Out of the pit to the left: a jump onto the step, another onto the
    // platform, holding left.
    void climbOutLeft() {
        key(SDLK_LEFT, true);
        for (int jump = 0; jump < 4 && position().y() < platformTop; ++jump) {
            key(SDLK_SPACE, true);
            frames(25);
            key(SDLK_SPACE, false);
            frames(35);
        }
        frames(20);
        key(SDLK_LEFT, false);
        frames(20);
    }
    // Into the pit, past the step.
    void runIntoThePit() {
        walk(SDLK_RIGHT, 640.0);
        frames(40);
    }
};

TEST_F(HookLevelGLTest, FallingIntoThePitWithoutTheGunIsNoTrapAndTheGunHintOnlyAsksWhileItIsOnItsStand) {
    frames(30);
    EXPECT_TRUE(asksForTheGun());
    runIntoThePit();
    ASSERT_LT(position().y(), 100.0) << "the player did not fall into the pit";
    ASSERT_FALSE(hasWeapon());

    // Back up on the near platform, into the hint's room again: the gun is
    // still on its stand, so the hint asks for it.
    climbOutLeft();
    ASSERT_GE(position().y(), platformTop) << "no way out of the pit";
    ASSERT_LT(position().x(), pitEdge);
    EXPECT_TRUE(asksForTheGun());

    walk(SDLK_LEFT, standX - 30.0);
    walk(SDLK_RIGHT, standX - 30.0);
    activate();
    frames(60);
    ASSERT_TRUE(hasWeapon());
    EXPECT_FALSE(asksForTheGun());
    EXPECT_NE(std::string::npos, hint().find("orange beam"));

    // With the gun, through the pit and back: the hint does not ask again.
    runIntoThePit();
    climbOutLeft();
    ASSERT_GE(position().y(), platformTop);
    frames(30);
    EXPECT_FALSE(asksForTheGun()) << hint();
}

TEST_F(HookLevelGLTest, TheBlockByTheLeftWallHoldsTheClawAndPullsThePlayerBackToIt) {
    frames(30);
    walk(SDLK_RIGHT, standX - 30.0);
    activate();
    frames(60);
    ASSERT_TRUE(hasWeapon());
    const double startX = position().x();
    ASSERT_GT(startX - ringBlock.x(), 200.0);
    EXPECT_NE(std::string::npos, hint().find("block with a ring"));

    aimAndFire(ringBlock, false, [] {});
    bool grappling = false;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        grappling = grappling || player().getPlayerState()->getActionState() == TWPlayer::PlayerState::Grappling;
    }
    shoot("pulled-to-the-block");
    EXPECT_TRUE(grappling) << "the claw did not hold on to the block";
    // Pulled back along the near platform, up to the block.
    EXPECT_LT(position().x() - ringBlock.x(), 90.0) << position().x();
    EXPECT_GE(position().y(), platformTop);
}

}  // namespace
