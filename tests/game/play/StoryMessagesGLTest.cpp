// The real game under a display: the first story level greets the player
// with its tutorial hint, a transmission and the board by the door (text
// and portrait drawn in the world), and walking into its finish zone moves
// on to the next story level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "game/play/GameDisplay.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/GlobalMessageManager.h"
#include "geometry/physics/PhysicsBody.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/trigger/ProgressiveMessage.h"
#include "support/WholeGameTest.h"

using namespace Project;

namespace {

class StoryMessagesGLTest : public WholeGameTest {
protected:
    StoryMessagesGLTest() : WholeGameTest("story-messages-gl-home") {}

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }

    // The pixel rectangle of a world box in the current view.
    struct PixelBox {
        int x0, y0, x1, y1;
    };
    PixelBox toPixels(double minX, double minY, double maxX, double maxY) const {
        const OpenGL::Camera2D& camera = *game->getDisplay()->getCamera();
        const double left = camera.getCenter().x() - camera.getHalfWidth();
        const double bottom = camera.getCenter().y() - camera.getHalfHeight();
        const double sx = Input::screenWidth() / (2.0 * camera.getHalfWidth());
        const double sy = Input::screenHeight() / (2.0 * camera.getHalfHeight());
        return PixelBox{static_cast<int>((minX - left) * sx), static_cast<int>((minY - bottom) * sy),
                        static_cast<int>((maxX - left) * sx), static_cast<int>((maxY - bottom) * sy)};
    }
};

TEST_F(StoryMessagesGLTest, TheLobbyTalksAndItsExitLeadsToTheNextLevel) {
    TWGame::GlobalLevelManager* levels = TWGame::GlobalLevelManager::getInstance();
    ASSERT_TRUE(levels && levels->startStoryLevel(0));
    ASSERT_EQ("level/story/lobby.fhm", game->getMapPath());
    frames(90);  // faded in, the player standing in the entrance

    // The entrance sets the walking hint and queues the intercom's line
    // with its portrait; the player's answer waits on the dialogue channel.
    TWGame::GlobalMessageManager* messages = TWGame::GlobalMessageManager::getInstance();
    ASSERT_TRUE(messages);
    EXPECT_NE(std::string::npos, messages->getTutorialText().find("move_right"));
    const TWGame::ProgressiveMessage* transmission = messages->getFrontMessage(0);
    ASSERT_TRUE(transmission);
    EXPECT_TRUE(transmission->portrait);
    ASSERT_TRUE(messages->getFrontMessage(1));

    // The board by the door: white letters and the portrait's colours
    // inside its frame, on the dark background.
    const std::vector<unsigned char> shot = screenshot("lobby-board");
    const PixelBox board = toPixels(144, 128, 464, 240);
    const int width = Input::screenWidth();
    const int height = Input::screenHeight();
    int bright = 0;
    int coloured = 0;
    for (int y = std::max(0, board.y0); y < std::min(height, board.y1); ++y) {
        for (int x = std::max(0, board.x0); x < std::min(width, board.x1); ++x) {
            const unsigned char* p = &shot[(static_cast<size_t>(y) * width + x) * 3];
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++bright;
            if (std::abs(p[0] - p[2]) > 60) ++coloured;
        }
    }
    EXPECT_GT(bright, 150);
    EXPECT_GT(coloured, 150);

    // Run right, jumping when a wall stops the player, into the exit.
    key(SDLK_RIGHT, true);
    int jumpFor = 0;
    for (int frame = 0; frame < 3600 && game->getMapPath() == "level/story/lobby.fhm"; ++frame) {
        std::shared_ptr<TWPlayer::PlayerPhysicsObject> body = player();
        const bool stopped = body && body->isOnGround() && std::fabs(body->getBody()->getLinearVelocity().x()) < 30.0;
        if (jumpFor == 0 && stopped && frame > 30) {
            jumpFor = 25;
            key(SDLK_UP, true);
        }
        if (jumpFor > 0 && --jumpFor == 0) key(SDLK_UP, false);
        frames(1);
    }
    key(SDLK_RIGHT, false);
    EXPECT_EQ("level/story/steps.fhm", game->getMapPath());
    EXPECT_GE(settings->get("save.progress").getInt(), 1);
}

}  // namespace
