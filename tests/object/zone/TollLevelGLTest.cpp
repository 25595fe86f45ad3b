// The weapon-confiscation gate in the real game under a display, on the
// story level "Toll": the player takes the platform gun from its stand,
// walks through the amber gate, which takes the gun and puts it on the stand
// beyond; the player takes it back, lays two platforms above the haze that
// fills the pit (where none can go), ends the aim, jumps across on them and
// reaches the finish. Frames are written as screenshots
// to screenshots/toll/ under the folder the test started in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object/Activator.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "support/WeaponLevelGLTest.h"
#include "weapon/PlatformGun.h"
#include "weapon/PlatformGunPlatform.h"
#include "weapon/WeaponConfiscationGate.h"
#include "weapon/WeaponStand.h"

using namespace Project;

namespace {

class TollLevelGLTest : public WeaponLevelGLTest {
protected:
    TollLevelGLTest() : WeaponLevelGLTest("toll-gl-home", "level/story/toll.fhm", "toll") {}

    std::shared_ptr<TWWeapon::WeaponStand> standInReach() const {
        return std::dynamic_pointer_cast<TWWeapon::WeaponStand>(player().getPlayerControl()->getActivationTarget());
    }

    std::shared_ptr<TWWeapon::PlatformGun> gunInHand() const {
        return std::dynamic_pointer_cast<TWWeapon::PlatformGun>(player().getPlayerWeaponState()->getActiveWeapon());
    }

    // Activates the stand in reach and waits for the gun to come to hand.
    std::shared_ptr<TWWeapon::PlatformGun> takeGun() {
        activate();
        for (int i = 0; i < 200 && !gunInHand(); ++i) frames(1);
        frames(30);
        return gunInHand();
    }
};

// The gun's stand is at (176,160), the gate across the ledge at x 288 to
// 304, the stand it fills at (416,160); the ledge ends at x 800 (top y 160),
// the haze fills the pit up to y 160 and the far ledge begins at x 1216, the
// finish at x 1376.
TEST_F(TollLevelGLTest, TheGateTakesTheGunToTheStandBeyondAndThePlayerCrossesWithIt) {
    frames(20);
    pointAt(Math::Vector2(600, 200));
    walk(SDLK_RIGHT, 156.0);
    std::shared_ptr<TWWeapon::WeaponStand> first = standInReach();
    ASSERT_TRUE(first);
    EXPECT_EQ("Pick up Platform Gun", first->getPrompt());
    ASSERT_TRUE(takeGun());
    EXPECT_FALSE(first->hasWeapon());

    // Through the gate: the gun is gone from the player's hands and hangs on
    // the stand beyond.
    key(SDLK_RIGHT, true);
    for (int i = 0; i < 300 && position().x() < 320.0; ++i) frames(1);
    key(SDLK_RIGHT, false);
    frames(3);
    shoot("through-the-gate");
    EXPECT_FALSE(player().getPlayerWeaponState()->getActiveWeapon());
    EXPECT_FALSE(player().getPlayerWeaponState()->getSecondWeapon());
    walk(SDLK_RIGHT, 396.0);
    std::shared_ptr<TWWeapon::WeaponStand> second = standInReach();
    ASSERT_TRUE(second);
    ASSERT_NE(first, second);
    EXPECT_EQ(TWWeapon::WeaponInfo(TWWeapon::platformGunType), second->getWeaponInfo());
    EXPECT_EQ("Pick up Platform Gun", second->getPrompt());
    shoot("on-the-stand");

    // Taken back.
    std::shared_ptr<TWWeapon::PlatformGun> gun = takeGun();
    ASSERT_TRUE(gun);
    EXPECT_FALSE(second->hasWeapon());

    // From the ledge's end: flush with the ledge the haze refuses a
    // platform; a hop above it, two go, end to end, where a running jump
    // from the ledge comes down. The far one first, so that the aim line
    // to it passes over nothing.
    walk(SDLK_RIGHT, 770.0);
    ASSERT_LT(position().x(), 800.0);
    aimAndFire(Math::Vector2(1040, 154), false, [&] { EXPECT_FALSE(gun->canFire()); });
    EXPECT_FALSE(gun->getPlatform(0));
    aimAndFire(Math::Vector2(1136, 176), true, [&] { EXPECT_TRUE(gun->canFire()); });
    ASSERT_TRUE(gun->getPlatform(1));
    aimAndFire(Math::Vector2(1040, 176), false, [&] { EXPECT_TRUE(gun->canFire()); });
    ASSERT_TRUE(gun->getPlatform(0));
    frames(20);
    shoot("two-platforms");

    // The aim ends, then a running jump onto the platforms and another from
    // their far end to the far ledge.
    button(SDL_BUTTON_RIGHT, true);
    frames(1);
    button(SDL_BUTTON_RIGHT, false);
    frames(5);
    ASSERT_EQ(TWPlayer::PlayerState::Normal, player().getPlayerState()->getActionState());
    key(SDLK_RIGHT, true);
    for (int i = 0; i < 200 && position().x() < 790.0; ++i) frames(1);
    for (const double nextX : {1140.0, 1400.0}) {
        key(SDLK_SPACE, true);
        frames(18);
        key(SDLK_SPACE, false);
        for (int i = 0; i < 200 && position().x() < nextX; ++i) frames(1);
        EXPECT_GT(position().y(), 160.0);
    }
    // Into the finish zone, which takes the player over until the level
    // ends.
    for (int i = 0; i < 300 && finished->count == 0 && position().x() < 1376.0; ++i) frames(1);
    key(SDLK_RIGHT, false);
    EXPECT_GT(position().x(), 1370.0);
    EXPECT_GT(position().y(), 160.0);
    shoot("finish");
    runUntilFinished(300);
    EXPECT_EQ(1, finished->count);
}

}  // namespace
