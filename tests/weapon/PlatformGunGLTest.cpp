// The platform gun in the real game under a display, on the story level
// "Gap": the player takes the gun from its stand with the activate key,
// aims with the right mouse button, fires a platform just past the ledge
// with the left one, and walks out onto it over the gap. Frames are written
// as screenshots to screenshots/platformGun/ under the folder the test
// started in.
#include <gtest/gtest.h>

#include <memory>

#include "geometry/physics/PhysicsBody.h"
#include "object/Activator.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerWeaponState.h"
#include "support/WeaponLevelGLTest.h"
#include "weapon/PlatformGun.h"
#include "weapon/PlatformGunPlatform.h"
#include "weapon/WeaponStand.h"

using namespace Project;

namespace {

class PlatformGunGLTest : public WeaponLevelGLTest {
protected:
    PlatformGunGLTest() : WeaponLevelGLTest("platform-gun-gl-home", "level/story/gap.fhm", "platformGun") {}
};

// The stand holds the gun at (256,160); the left ledge ends at x 416, its top
// at y 160; the gap runs to x 992.
TEST_F(PlatformGunGLTest, ThePlayerTakesTheGunFiresAPlatformAndStandsOnIt) {
    frames(20);
    pointAt(Math::Vector2(600, 200));
    walk(SDLK_RIGHT, 236.0);
    std::shared_ptr<TWObject::Activator> target = player().getPlayerControl()->getActivationTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ("Pick up Platform Gun", target->getPrompt());
    auto stand = std::dynamic_pointer_cast<TWWeapon::WeaponStand>(target);
    ASSERT_TRUE(stand);
    shoot("stand");

    activate();
    for (int i = 0; i < 200 && !player().getPlayerWeaponState()->getActiveWeapon(); ++i) frames(1);
    auto gun = std::dynamic_pointer_cast<TWWeapon::PlatformGun>(player().getPlayerWeaponState()->getActiveWeapon());
    ASSERT_TRUE(gun);
    EXPECT_FALSE(stand->hasWeapon());
    frames(30);

    // To the ledge's edge, then a platform flush with the ledge top just
    // past it.
    walk(SDLK_RIGHT, 380.0);
    ASSERT_LT(position().x(), 416.0);
    const Math::Vector2 spot(470, 154);
    button(SDL_BUTTON_RIGHT, true);
    frames(40);
    // The camera leans towards where the player aims: point again.
    pointAt(spot);
    ASSERT_TRUE(gun->canFire());
    shoot("aiming");
    button(SDL_BUTTON_LEFT, true);
    frames(1);
    button(SDL_BUTTON_LEFT, false);
    frames(5);
    button(SDL_BUTTON_RIGHT, false);
    std::shared_ptr<TWWeapon::PlatformGunPlatform> platform = gun->getPlatform(0);
    ASSERT_TRUE(platform);
    ASSERT_TRUE(platform->getBody());
    EXPECT_NEAR(spot.x(), platform->getBody()->getPosition().x(), 3.0);
    EXPECT_NEAR(spot.y(), platform->getBody()->getPosition().y(), 3.0);
    EXPECT_FALSE(platform->isSensor());
    frames(20);
    shoot("platform");

    // Out over the gap onto the platform: the player stands on it.
    walk(SDLK_RIGHT, 445.0);
    frames(30);
    EXPECT_GT(position().x(), 430.0);
    EXPECT_GT(position().y(), 160.0);
    EXPECT_TRUE(player().getPlayerPhysicsObject()->isOnGround());
    EXPECT_EQ(platform->getBody(), player().getPlayerPhysicsObject()->getGroundBody());
    shoot("standing-on-platform");
}

}  // namespace
