// The real game under a display: the first story level greets the player
// with its tutorial hint, a transmission and the board by the door (text
// and portrait drawn in the world), and walking into its finish zone moves
// on to the next story level. Its messages stay: the hint for its whole
// time, beside the transmissions, and the intercom's line and the player's
// reply one after the other, each typed out in full; at the level's end they
// fade with the screen.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/ScreenSize.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/GlobalMessageManager.h"
#include "game/play/HudOverlay.h"
#include "geometry/physics/PhysicsBody.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/trigger/ProgressiveMessage.h"
#include "support/GameScreenshot.h"
#include "support/StoryLevelGLTest.h"

using namespace Project;

namespace {

// The frame drawn now, for white pixels (text) counted in boxes of it.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;

    // White pixels in the box given in fractions of the window, from the
    // bottom left.
    long whiteIn(double x0, double y0, double x1, double y1) const {
        long count = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y) {
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
                const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
                count += p[0] > 200 && p[1] > 200 && p[2] > 200;
            }
        }
        return count;
    }
};

class StoryMessagesGLTest : public StoryLevelGLTest {
protected:
    StoryMessagesGLTest() : StoryLevelGLTest("story-messages-gl-home", "level/story/lobby.fhm") {}

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }

    // Milliseconds of world time.
    long now() const { return static_cast<long>(game->getWorld()->getTime().getMilliseconds()); }

    Frame drawn() {
        game->render();
        Frame frame;
        frame.width = Input::screenWidth();
        frame.height = Input::screenHeight();
        frame.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, frame.pixels.data());
        return frame;
    }
};

// Where the HUD puts its texts (data/config/hud.ini): the transmission at the
// top on the left (the intercom's line is aligned left), the reply low on
// the right beside the player's portrait, the tutorial hint in the middle
// of the black under the level's floor, which the camera shows while the
// player walks the lobby's floor.
long transmissionText(const Frame& f) { return f.whiteIn(0.0, 0.65, 0.5, 1.0); }
long dialogText(const Frame& f) { return f.whiteIn(0.5, 0.0, 1.0, 0.2); }
long tutorialText(const Frame& f) { return f.whiteIn(0.15, 0.15, 0.85, 0.35); }

TEST_F(StoryMessagesGLTest, TheHintStaysItsTimeAndTheConversationPlaysLineAfterLine) {
    TWGame::GlobalMessageManager& messages = *game->getMessageManager();
    TWGame::HudOverlay& hud = game->getHud();
    // The level's name shows first; the messages wait for it.
    for (int i = 0; i < 600 && hud.isLevelNameShowing(game->getWorld()->getTime()); ++i) frames(1);
    ASSERT_FALSE(hud.isLevelNameShowing(game->getWorld()->getTime()));
    const long hintStart = now();  // the hint's 6000 ms count from here
    ASSERT_NE(std::string::npos, messages.getTutorialText().find("move_right"));
    const std::string intercom = messages.getFrontMessage(0) ? messages.getFrontMessage(0)->text : "";
    const std::string reply = messages.getFrontMessage(1) ? messages.getFrontMessage(1)->text : "";
    ASSERT_NE(std::string::npos, intercom.find("Lobby"));
    ASSERT_EQ("Then up it is.", reply);

    // Frame by frame: which line shows, and when each is complete.
    long intercomComplete = -1, intercomGone = -1, replyStart = -1, replyComplete = -1, replyGone = -1;
    Frame intercomFull, replyFull, hintLate;
    for (int i = 0; i < 900 && replyGone < 0; ++i) {
        frames(1);
        const int shown = messages.getShownChannel();
        const Text::ProgressiveTextSequencer& first = *messages.getSequencer(0);
        const Text::ProgressiveTextSequencer& second = *messages.getSequencer(1);
        if (intercomComplete < 0) {
            ASSERT_EQ(0, shown) << "the intercom's line gave way before it was typed out";
            // The reply does not type unseen behind it.
            EXPECT_EQ(0, second.getCharacterCount());
            if (first.isComplete()) {
                intercomComplete = now();
                intercomFull = drawn();
            }
        } else if (intercomGone < 0) {
            if (shown != 0) {
                intercomGone = now();
                ASSERT_EQ(1, shown) << "the reply follows the intercom";
                replyStart = now();
            }
        } else if (replyComplete < 0) {
            ASSERT_EQ(1, shown) << "the reply gave way before it was typed out";
            if (second.isComplete()) {
                replyComplete = now();
                replyFull = drawn();
            }
        } else if (shown != 1) {
            replyGone = now();
        }
        if (hintLate.pixels.empty() && now() >= hintStart + 5600) hintLate = drawn();
    }
    ASSERT_GT(replyGone, 0) << "the conversation did not end";
    // Each line stays at least 2 s once typed out.
    EXPECT_GE(intercomGone - intercomComplete, 2000 - 17);
    EXPECT_GE(replyGone - replyComplete, 2000 - 17);
    EXPECT_LT(replyStart - intercomGone, 20);

    // Run past the hint's time, then take the frame with nothing shown as
    // what the level itself draws in those places.
    while (now() < hintStart + 6400) frames(1);
    EXPECT_EQ("", messages.getTutorialText());
    ASSERT_FALSE(hintLate.pixels.empty());
    const Frame quiet = drawn();
    // The whole lines were drawn, each in its place, and the hint near the
    // end of its time.
    EXPECT_GT(transmissionText(intercomFull), transmissionText(quiet) + 300);
    EXPECT_GT(dialogText(replyFull), dialogText(quiet) + 40);
    EXPECT_GT(tutorialText(intercomFull), tutorialText(quiet) + 150);
    EXPECT_GT(tutorialText(hintLate), tutorialText(quiet) + 150);
}

TEST_F(StoryMessagesGLTest, TheHintFadesOutWithTheLevel) {
    TWGame::HudOverlay& hud = game->getHud();
    for (int i = 0; i < 600 && hud.isLevelNameShowing(game->getWorld()->getTime()); ++i) frames(1);
    frames(30);
    ASSERT_FALSE(game->getMessageManager()->getTutorialText().empty());
    const long hintShown = tutorialText(drawn());

    // The level ends while the hint still has seconds to go: the screen
    // fades to black, and the hint with it.
    events->dispatchTrigger(Event::LevelFinishedTrigger);
    long halfway = -1;
    for (int i = 0; i < 200 && game->getFade() < 0.999f; ++i) {
        frames(1);
        if (halfway < 0 && game->getFade() >= 0.5f) halfway = tutorialText(drawn());
    }
    ASSERT_GE(game->getFade(), 0.999f);
    EXPECT_FALSE(game->getMessageManager()->getTutorialText().empty());
    EXPECT_LT(halfway, hintShown);
    EXPECT_EQ(0, tutorialText(drawn()));
}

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
