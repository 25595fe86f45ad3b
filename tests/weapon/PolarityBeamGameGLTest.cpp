// The real game under a display: in the level that needs the polarity beam,
// the player takes the blue beam from its stand, aims at the red crate on
// the shelf and holds the fire button; the unlike polarity pulls the crate
// toward the player and off the shelf, and the beam is drawn while it
// holds.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "game/play/GameDisplay.h"
#include "geometry/physics/PhysicsBody.h"
#include "graphics/opengl/Camera2D.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerGameGLTest.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "weapon/PolarityBeam.h"
#include "weapon/PolarityBeamRenderable.h"

using namespace Project;

namespace {

class PolarityBeamGameGLTest : public PlayerGameGLTest {
protected:
    PolarityBeamGameGLTest() : PlayerGameGLTest("beam-gl-home") {}

    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerWeaponState();
    }
};

TEST_F(PolarityBeamGameGLTest, HoldingAnUnlikeBeamOnTheCratePullsItOffTheShelf) {
    ASSERT_TRUE(game->loadLevel("level/story/magnet.fhm"));
    game->start();
    frames(30);
    ASSERT_TRUE(takeWeaponFromStand(224.0));
    auto beam = std::dynamic_pointer_cast<TWWeapon::PolarityBeam>(weapons()->getActiveWeapon());
    ASSERT_TRUE(beam);
    ASSERT_FALSE(beam->isRed());
    // The first press aims.
    const Math::Vector2 crateAt(624.0, 280.0);
    mouseOver(crateAt);
    leftButton(true);
    frames(2);
    leftButton(false);
    frames(20);
    ASSERT_EQ(TWPlayer::PlayerState::AimingWeapon,
              TWPlayer::GlobalPlayerManager::getInstance()->getPlayerState()->getActionState());
    mouseOver(crateAt);
    frames(5);
    std::shared_ptr<Physics::PhysicsBody> crate = weapons()->getAimTarget().lock();
    ASSERT_TRUE(crate);
    const Math::Vector2 start = crate->getPosition();
    const std::vector<unsigned char> before = screenshot();

    leftButton(true);
    frames(3);
    ASSERT_TRUE(beam->isBeamShown());
    const std::vector<unsigned char> during = screenshot();
    frames(30);
    leftButton(false);
    frames(5);
    EXPECT_FALSE(beam->isFiring());

    // Pulled toward the player: left, and off the shelf's near edge.
    EXPECT_LT(crate->getPosition().x() - start.x(), -60.0);
    EXPECT_LT(crate->getPosition().y(), 240.0);
    // The beam's texture scrolled, and stays within one texture width.
    const double offset = beam->getBeamRenderable()->getBeamOffset();
    EXPECT_GE(offset, 0.0);
    EXPECT_LT(offset, 64.0);
    size_t changed = 0;
    for (size_t i = 0; i < before.size() && i < during.size(); ++i) changed += before[i] != during[i];
    EXPECT_GT(changed, before.size() / 500);
}

}  // namespace
