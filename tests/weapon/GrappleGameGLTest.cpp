// The real game under a display: in the level that needs the grapple, the
// player takes the gun from its stand, aims at the grapple beam over the far
// ledge, fires, and is pulled across the pit onto the ledge.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "game/play/GameDisplay.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/texture/Sprite.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerGameGLTest.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "weapon/GrappleGun.h"
#include "weapon/ReticuleRequest.h"

using namespace Project;

namespace {

class GrappleGameGLTest : public PlayerGameGLTest {
protected:
    GrappleGameGLTest() : PlayerGameGLTest("grapple-gl-home") {}

    void click() {
        for (bool down : {true, false}) {
            leftButton(down);
            frames(3);
        }
    }

    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerWeaponState();
    }
    std::int32_t actionState() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerState()->getActionState();
    }
};

// Fraction of the pixels that differ between two frames.
double changedShare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    size_t changed = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) changed += a[i] != b[i];
    return a.empty() ? 0.0 : static_cast<double>(changed) / a.size();
}

TEST_F(GrappleGameGLTest, FiringAtTheGrappleBeamPullsThePlayerOntoTheFarLedge) {
    ASSERT_TRUE(game->loadLevel("level/story/hook.fhm"));
    game->start();
    frames(30);
    ASSERT_TRUE(player()->isOnGround());
    // The gun's stand is between the start and the pit.
    ASSERT_TRUE(takeWeaponFromStand(464.0));
    auto gun = std::dynamic_pointer_cast<TWWeapon::GrappleGun>(weapons()->getActiveWeapon());
    ASSERT_TRUE(gun);
    frames(10);
    const Math::Vector2 start = player()->getPosition();
    ASSERT_LT(start.x(), 512.0);

    // The first press aims the gun, the second fires at the beam's underside.
    const Math::Vector2 beam(920.0, 480.0);
    mouseOver(beam);
    click();
    ASSERT_EQ(TWPlayer::PlayerState::AimingWeapon, actionState());
    // The HUD draws the gun's own reticule, in one part.
    TWWeapon::ReticuleRequest reticule(0);
    EXPECT_FALSE(weapons()->getReticule(reticule));
    ASSERT_TRUE(reticule.sprite);
    EXPECT_EQ("reticule/grappleGun", reticule.sprite->getName());
    frames(10);
    mouseOver(beam);
    const std::vector<unsigned char> before = screenshot();
    click();

    // The claw flies first; once it holds, the player flies.
    for (int i = 0; i < 60 && actionState() != TWPlayer::PlayerState::Grappling; ++i) frames(1);
    ASSERT_EQ(TWPlayer::PlayerState::Grappling, actionState());
    EXPECT_EQ(TWWeapon::GrappleGun::Hooked, gun->getGrappleState());

    // Screenshots along the flight: the player comes closer to the hook in
    // each, and the drawn view moves with them.
    double lastDistance = (player()->getPosition() - beam).length();
    std::vector<unsigned char> last = before;
    for (int shot = 0; shot < 4; ++shot) {
        frames(5);
        const std::vector<unsigned char> now = screenshot();
        const double distance = (player()->getPosition() - beam).length();
        EXPECT_LT(distance, lastDistance) << "shot " << shot;
        EXPECT_GT(changedShare(last, now), 0.005) << "shot " << shot;
        lastDistance = distance;
        last = now;
    }
    frames(90);
    // Over the pit and standing on the far ledge, five tiles up.
    EXPECT_GT(player()->getPosition().x(), 880.0);
    EXPECT_GT(player()->getPosition().y(), 320.0);
    EXPECT_TRUE(player()->isOnGround());
    EXPECT_NE(TWPlayer::PlayerState::Grappling, actionState());
}

}  // namespace
