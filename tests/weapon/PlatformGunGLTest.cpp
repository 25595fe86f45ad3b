// The platform gun in the real game under a display, on the story level
// "Gap": the gun on its stand is drawn at the size it has in the player's
// hand, behind her; the player takes the gun from its stand with the
// activate key, aims with the right mouse button, fires a platform just
// past the ledge with the left one, and walks out onto it over the gap; and
// at the level's end nothing of the aim shows over the black it fades to;
// an arrow at the view's edge points at each platform out of view, and none
// shows while they are in view.
// Frames are written as screenshots to screenshots/platformGun/ under the
// folder the test started in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameDisplay.h"
#include "geometry/physics/PhysicsBody.h"
#include "graphics/opengl/Camera2D.h"
#include "object/Activator.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerAnimState.h"
#include "player/PlayerControl.h"
#include "player/PlayerRenderable.h"
#include "player/PlayerWeaponState.h"
#include "support/GameScreenshot.h"
#include "support/WeaponLevelGLTest.h"
#include "weapon/PlatformGun.h"
#include "weapon/PlatformGunPlatform.h"
#include "weapon/WeaponInfo.h"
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

// The gun on its stand is as large as in the player's hand, a small thing
// beside her (the player stands some 60 units tall), and she is drawn in
// front of the stand. The frame with the gun and the frame of the emptied
// stand differ only where the gun is drawn.
TEST_F(PlatformGunGLTest, TheGunOnItsStandIsDrawnAtTheSizeSheHoldsItAndBehindHer) {
    frames(20);
    pointAt(Math::Vector2(600, 200));
    walk(SDLK_RIGHT, 236.0);
    auto stand = std::dynamic_pointer_cast<TWWeapon::WeaponStand>(player().getPlayerControl()->getActivationTarget());
    ASSERT_TRUE(stand);
    std::shared_ptr<TWPlayer::PlayerAnimState> anim = player().getPlayerAnimState();
    ASSERT_TRUE(anim && anim->getRenderable());
    EXPECT_GT(stand->getRenderState().getDepth(), anim->getRenderable()->getRenderState().getDepth());
    shoot("player-before-the-stand");

    // Away from the stand, without the prompt (which an empty stand has
    // not), so that only the gun differs.
    walk(SDLK_LEFT, 150.0);
    settings->set("HUD.activatorTooltipEnabled", Setting::SettingValue(0));
    const Math::Vector2 view(256, 200);
    std::filesystem::create_directories(shotFolder);
    const GameScreenshot withGun(*game, view);
    withGun.save(shotFolder + "/stand-with-gun.bmp");
    const TWWeapon::WeaponInfo gun = stand->getWeaponInfo();
    stand->setWeapon(TWWeapon::WeaponInfo());
    const GameScreenshot empty(*game, view);
    stand->setWeapon(gun);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (double y = 150.0; y <= 300.0; y += 1.0) {
        for (double x = 150.0; x <= 360.0; x += 1.0) {
            const ScreenPixel a = withGun.at(x, y), b = empty.at(x, y);
            if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    ASSERT_LT(minX, maxX) << "no gun drawn on the stand";
    EXPECT_LT(maxX - minX, 30.0);
    EXPECT_LT(maxY - minY, 20.0);
    // Over the pedestal, the stand's middle.
    EXPECT_NEAR(256.0, (minX + maxX) / 2.0, 16.0);
}

// The level ends while the player aims: the screen fades to black, and the
// aim's preview, its jump lines and the reticule go with it.
TEST_F(PlatformGunGLTest, NothingOfTheAimShowsOverTheLevelsClosingFade) {
    frames(20);
    pointAt(Math::Vector2(600, 200));
    ASSERT_TRUE(takeWeaponFromStand(256.0));
    walk(SDLK_RIGHT, 380.0);
    button(SDL_BUTTON_RIGHT, true);
    frames(40);
    pointAt(Math::Vector2(470, 154));
    auto gun = std::dynamic_pointer_cast<TWWeapon::PlatformGun>(player().getPlayerWeaponState()->getActiveWeapon());
    ASSERT_TRUE(gun && gun->isCurrentAndAiming());

    events->dispatchTrigger(Event::LevelFinishedTrigger);
    for (int i = 0; i < 400 && game->getFade() < 0.999f; ++i) frames(1);
    ASSERT_GE(game->getFade(), 0.999f);
    ASSERT_EQ("level/story/gap.fhm", game->getMapPath());
    ASSERT_TRUE(gun->isCurrentAndAiming());
    shoot("faded-out-while-aiming");
    const std::vector<unsigned char> black = screenshot();
    ASSERT_FALSE(black.empty());
    EXPECT_LE(*std::max_element(black.begin(), black.end()), 1);
}

// The two platforms' colours, as the arrows that point at them are drawn.
bool isKindZero(const ScreenPixel& p) { return p.g > 170 && p.b > 120 && p.r < 80; }
bool isKindOne(const ScreenPixel& p) { return p.r > 140 && p.b > 110 && p.g < 100; }

// Both platforms made over the gap: with both in view no arrow shows, and
// with the view away to the right of them an arrow of each one's colour
// stands at the view's left edge, level with them.
TEST_F(PlatformGunGLTest, AnArrowAtTheViewsEdgePointsAtEachPlatformOutOfViewAndOnlyThen) {
    frames(20);
    pointAt(Math::Vector2(600, 200));
    ASSERT_TRUE(takeWeaponFromStand(256.0));
    walk(SDLK_RIGHT, 380.0);
    aimAndFire(Math::Vector2(470, 154), false, [] {});
    frames(20);
    walk(SDLK_RIGHT, 470.0);
    aimAndFire(Math::Vector2(640, 154), true, [] {});
    frames(20);
    auto gun = std::dynamic_pointer_cast<TWWeapon::PlatformGun>(player().getPlayerWeaponState()->getActiveWeapon());
    ASSERT_TRUE(gun && gun->getPlatform(0) && gun->getPlatform(1));
    const Math::Vector2 platforms[2] = {gun->getPlatform(0)->getBody()->getPosition(),
                                        gun->getPlatform(1)->getBody()->getPosition()};

    const GameScreenshot inView(*game, Math::Vector2(560, 250));
    inView.save(shotFolder + "/both-platforms-in-view.bmp");
    // The player's teal shirt is left out.
    const Math::Vector2 standing = position();
    long stray = 0;
    for (double y = -120.0; y <= 620.0; y += 1.0) {
        for (double x = 40.0; x <= 1080.0; x += 1.0) {
            const ScreenPixel p = inView.at(x, y);
            if (!isKindZero(p) && !isKindOne(p)) continue;
            if (std::fabs(x - standing.x()) <= 32.0 && std::fabs(y - standing.y()) <= 48.0) continue;
            bool onPlatform = false;
            for (const Math::Vector2& platform : platforms) {
                onPlatform = onPlatform || (std::fabs(x - platform.x()) <= 64.0 && std::fabs(y - platform.y()) <= 24.0);
            }
            stray += !onPlatform;
        }
    }
    EXPECT_EQ(0, stray);

    const GameScreenshot away(*game, Math::Vector2(1500, 250));
    away.save(shotFolder + "/platforms-out-of-view.bmp");
    const double left = 1500.0 - game->getDisplay()->getCamera()->getViewWidth() / 2.0;
    long kindZero = 0, kindOne = 0;
    for (double y = 154.0 - 60.0; y <= 154.0 + 60.0; y += 1.0) {
        for (double x = left; x <= left + 60.0; x += 1.0) {
            kindZero += isKindZero(away.at(x, y));
            kindOne += isKindOne(away.at(x, y));
        }
    }
    EXPECT_GT(kindZero, 20);
    EXPECT_GT(kindOne, 20);
}

}  // namespace
