// The real game under a display: in the first story level, holding the
// right arrow key runs the player to the right, and the physics debug
// drawing shows the world scrolling past the followed player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/play/GameDisplay.h"
#include "graphics/opengl/Camera2D.h"
#include "player/PlayerGameGLTest.h"

using namespace Project;

namespace {

class PlayerMovesGLTest : public PlayerGameGLTest {
protected:
    PlayerMovesGLTest() : PlayerGameGLTest("player-gl-home") {}
};

TEST_F(PlayerMovesGLTest, HoldingTheRightArrowRunsThePlayerRightAndTheCameraFollows) {
    settings->set("render.physics.drawDebug", Setting::SettingValue(1));
    ASSERT_TRUE(game->loadLevel("level/story/lobby.fhm"));
    game->start();
    frames(30);
    ASSERT_TRUE(player()->isOnGround());
    const Math::Vector2 start = player()->getPosition();
    const std::vector<unsigned char> before = screenshot();

    key(SDLK_RIGHT, true);
    frames(40);
    key(SDLK_RIGHT, false);
    frames(20);
    const Math::Vector2 end = player()->getPosition();
    const std::vector<unsigned char> after = screenshot();

    // Two thirds of a second at up to 340 world units a second.
    EXPECT_GT(end.x() - start.x(), 150.0);
    EXPECT_NEAR(start.y(), end.y(), 2.0);
    EXPECT_TRUE(player()->isOnGround());
    // The camera is on the player, and the drawn world moved.
    const OpenGL::Camera2D& camera = *game->getDisplay()->getCamera();
    EXPECT_LT(std::abs(camera.getCenter().x() - end.x()), camera.getHalfWidth());
    ASSERT_EQ(before.size(), after.size());
    size_t changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    EXPECT_GT(changed, before.size() / 100);
}

}  // namespace
