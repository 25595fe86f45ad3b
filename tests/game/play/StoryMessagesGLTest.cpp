// The real game under a display: the first story level greets the player
// with its tutorial hint, a transmission and the board by the door (text
// and portrait drawn in the world), and walking into its finish zone moves
// on to the next story level.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/play/GameDisplay.h"
#include "game/play/GameLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/GlobalMessageManager.h"
#include "game/shell/TWMainLoop.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "object/ObjectFactories.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerObjectRegistration.h"
#include "geometry/physics/PhysicsBody.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/SignalFactories.h"
#include "signal/trigger/ProgressiveMessage.h"
#include "support/GameFolderTest.h"

using namespace Project;

namespace {

class StoryMessagesGLTest : public GameFolderTest {
protected:
    StoryMessagesGLTest() : GameFolderTest("story-messages-gl-home") {}

    // What main does before it runs the loop.
    void SetUp() override {
        GameFolderTest::SetUp();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        factories = std::make_shared<TWMap::ObjectFactoryRegistry>();
        TWMap::ObjectFactoryRegistry::setInstance(factories);
        TWSignal::registerSignalFactories(*factories);
        TWObject::registerObjectFactories(*factories);
        TWPlayer::registerPlayerObjects(*factories);
        mainLoop.reset(new TWGame::TWMainLoop());
        ASSERT_TRUE(mainLoop->initialize());
        game = mainLoop->getGameLoop().get();
    }

    void TearDown() override {
        if (mainLoop) mainLoop->shutdown();
        mainLoop.reset();
        factories.reset();
        events.reset();
        settings.reset();
        GameFolderTest::TearDown();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) game->update(Timing::Time(17));
    }

    void key(SDLKey symbol, bool down) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = symbol;
        Input::GlobalInputManager::getInstance()->handleEvent(event);
    }

    std::shared_ptr<TWPlayer::PlayerPhysicsObject> player() const {
        return TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
    }

    // The frame as drawn, RGB rows bottom up; also written as a PPM picture
    // into the folder named by PROJECT_SCREENSHOT_DIR when it is set.
    std::vector<unsigned char> screenshot(const char* name) {
        game->render();
        const int width = Input::screenWidth();
        const int height = Input::screenHeight();
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        const char* folder = std::getenv("PROJECT_SCREENSHOT_DIR");
        if (folder) {
            const std::string path = std::string(folder) + "/" + name + ".ppm";
            if (FILE* file = std::fopen(path.c_str(), "wb")) {
                std::fprintf(file, "P6\n%d %d\n255\n", width, height);
                for (int row = height - 1; row >= 0; --row) {
                    std::fwrite(&pixels[static_cast<size_t>(row) * width * 3], 1, static_cast<size_t>(width) * 3, file);
                }
                std::fclose(file);
            }
        }
        return pixels;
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

    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::shared_ptr<TWMap::ObjectFactoryRegistry> factories;
    std::unique_ptr<TWGame::TWMainLoop> mainLoop;
    TWGame::GameLoop* game = nullptr;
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
