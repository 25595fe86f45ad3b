// The real game under a display: the first story level greets the player
// with its tutorial hint, a transmission and the board by the door (text
// and portrait drawn in the world), and walking into its finish zone moves
// on to the next story level.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/play/GlobalLevelManager.h"
#include "game/play/GlobalMessageManager.h"
#include "geometry/physics/PhysicsBody.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/trigger/ProgressiveMessage.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

class StoryMessagesGLTest : public StoryLevelGLTest {
protected:
    StoryMessagesGLTest() : StoryLevelGLTest("story-messages-gl-home", "level/story/lobby.fhm") {}

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }
};

TEST_F(StoryMessagesGLTest, TheLobbyTalksAndItsExitLeadsToTheNextLevel) {
    // Started again as the story starts it, so that its end leads on.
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

    // The board by the door, (144,128) to (464,240): white letters and the
    // portrait's warm colours inside its frame.
    const GameScreenshot shot(*game, Math::Vector2(304, 184));
    int bright = 0;
    int warm = 0;
    for (double y = 130; y < 238; y += 1.0) {
        for (double x = 146; x < 462; x += 1.0) {
            const ScreenPixel p = shot.at(x, y);
            bright += p.r > 200 && p.g > 200 && p.b > 200;
            warm += p.r > p.b + 60;
        }
    }
    EXPECT_GT(bright, 150);
    EXPECT_GT(warm, 150);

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
