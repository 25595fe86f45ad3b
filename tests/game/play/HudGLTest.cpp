// The HUD in the real game under a display: the first story level opens with
// its name fading in over the level while messages wait, a transmission box
// shows once the banner is gone, and the pause menu's "Restart Level" loads
// the level again with a fresh banner. Frames are written as screenshots to
// screenshots/hud/ under the folder the test ran in.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/PauseMenu.h"
#include "game/play/GameDisplay.h"
#include "game/play/GameLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "game/play/GlobalMessageManager.h"
#include "game/play/HudOverlay.h"
#include "game/shell/Screenshots.h"
#include "game/shell/TWMainLoop.h"
#include "gameworld/GameWorld.h"
#include "graphics/opengl/Camera2D.h"
#include "graphics/texture/TextureRowSequence.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerPhysicsObject.h"
#include "signal/trigger/ProgressiveMessage.h"
#include "support/GameFolderTest.h"

using namespace Project;
using TWGame::GameLoop;

namespace {

class HudGLTest : public GameFolderTest {
protected:
    HudGLTest()
        : GameFolderTest("hud-gl-home"),
          shotFolder((std::filesystem::current_path() / "screenshots" / "hud").string()) {}

    void SetUp() override {
        GameFolderTest::SetUp();
        settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        mainLoop.reset(new TWGame::TWMainLoop());
        ASSERT_TRUE(mainLoop->initialize());
        game = mainLoop->getGameLoop().get();
        TWGame::GlobalLevelManager::getInstance()->setCurrentStoryLevel(0);
        const TWGame::LevelOutline* outline = TWGame::GlobalLevelManager::getInstance()->getCurrentOutline();
        ASSERT_TRUE(outline);
        ASSERT_TRUE(game->loadLevel(outline->path));
        game->start();
    }

    void TearDown() override {
        if (mainLoop) mainLoop->shutdown();
        mainLoop.reset();
        events.reset();
        settings.reset();
        GameFolderTest::TearDown();
    }

    Timing::Time worldTime() const { return game->getWorld()->getTime(); }

    // Runs frames of 20 ms until the world clock has gone on by the time.
    void runFor(int ms) {
        const int end = worldTime().getMilliseconds() + ms;
        for (int frame = 0; frame < 10000 && worldTime().getMilliseconds() < end; ++frame) {
            game->update(Timing::Time(20));
        }
    }

    // Draws a frame and counts the near-white pixels in the rows around the
    // height (a fraction of the window's).
    long whitePixelsAround(double heightFactor) {
        game->render();
        const int width = Input::screenWidth();
        const int height = Input::screenHeight();
        const int rows = 80;
        const int y = std::max(0, static_cast<int>(height * heightFactor) - rows / 2);
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * rows * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        long white = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) white += pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200;
        return white;
    }

    // Draws a frame and counts the near-white pixels of each row, bottom
    // row first.
    std::vector<int> whitePixelsByRow() {
        game->render();
        const int width = Input::screenWidth();
        const int height = Input::screenHeight();
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<int> rows(static_cast<size_t>(height), 0);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            rows[i / 4 / static_cast<size_t>(width)] += pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200;
        }
        return rows;
    }

    // The top of the player's body in window rows from the bottom.
    double playerTopRow() const {
        const auto player = TWPlayer::GlobalPlayerManager::getInstance()->getPlayerPhysicsObject();
        const Math::Vector2 top = player->getPosition() + Math::Vector2(0.0, player->getLocalBounds().getMaxY());
        return game->getDisplay()->getCamera()->worldToView(top).y() * Input::screenHeight();
    }

    void shoot(const std::string& name) {
        game->render();
        std::filesystem::create_directories(shotFolder);
        EXPECT_TRUE(TWGame::Screenshots::writeScreenshot(shotFolder + "/" + name + ".bmp")) << name;
    }

    std::string shotFolder;
    std::shared_ptr<Setting::SettingManager> settings;
    std::shared_ptr<Event::GlobalEventHandler> events;
    std::unique_ptr<TWGame::TWMainLoop> mainLoop;
    GameLoop* game = nullptr;
};

TEST_F(HudGLTest, TheLevelNameFadesInOverTheLevelAndMessagesWaitForIt) {
    TWGame::HudOverlay& hud = game->getHud();
    const double bannerHeight = Setting::findSetting("HUD.levelName.yOffsetFactor").getDouble();
    const int fade = Setting::findSetting("HUD.levelName.fadeDuration").getInt();
    const int hold = Setting::findSetting("HUD.levelName.duration").getInt();
    ASSERT_TRUE(hud.isLevelNameShowing(worldTime()));
    EXPECT_GT(hud.getBannerText()->getItemCount(), 0u);
    const long atStart = whitePixelsAround(bannerHeight);

    TWGame::GlobalMessageManager& messages = *game->getMessageManager();
    messages.queueMessage(0, TWGame::ProgressiveMessage("Can you hear me? The lift is down."));

    runFor(fade + hold / 2);
    ASSERT_TRUE(hud.isLevelNameShowing(worldTime()));
    EXPECT_FLOAT_EQ(1.0f, hud.getLevelNameAlpha(worldTime()));
    const long shown = whitePixelsAround(bannerHeight);
    EXPECT_GT(shown, atStart + 200);  // the name is drawn in white
    shoot("level-name");
    // The transmission has not begun to type while the name shows.
    EXPECT_EQ(0, messages.getSequencer(0)->getCharacterCount());

    runFor(hold / 2 + fade + 20);
    EXPECT_FALSE(hud.isLevelNameShowing(worldTime()));
    EXPECT_LT(whitePixelsAround(bannerHeight), shown - 200);
    runFor(1500);
    EXPECT_GT(messages.getSequencer(0)->getCharacterCount(), 0);
    ASSERT_TRUE(messages.getFrontMessage(0));
    shoot("transmission");
}

TEST_F(HudGLTest, PausingAgainAfterLeavingFromTheSettingsPageOpensTheMainPage) {
    SDL_Event escape = {};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    TWGame::PauseMenu& pause = game->getPauseMenu();
    game->handleEvent(escape);
    ASSERT_TRUE(game->isPaused());
    EXPECT_EQ(TWGame::PauseMenu::mainPage, pause.getCurrentPage());
    pause.showPage(TWGame::PauseMenu::settingPage);
    game->update(Timing::Time(20));
    game->handleEvent(escape);  // Escape on the settings page leaves the pause
    ASSERT_FALSE(game->isPaused());
    game->update(Timing::Time(20));
    game->handleEvent(escape);
    ASSERT_TRUE(game->isPaused());
    EXPECT_EQ(TWGame::PauseMenu::mainPage, pause.getCurrentPage());
}

TEST_F(HudGLTest, RestartFromThePauseMenuLoadsTheLevelWithANewBanner) {
    TWGame::HudOverlay& hud = game->getHud();
    runFor(Setting::findSetting("HUD.levelName.fadeDuration").getInt() * 2 +
           Setting::findSetting("HUD.levelName.duration").getInt() + 100);
    ASSERT_FALSE(hud.isLevelNameShowing(worldTime()));

    SDL_Event escape = {};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    game->handleEvent(escape);
    ASSERT_TRUE(game->isPaused());
    shoot("pause-menu");

    game->getPauseMenu().setRestartRequested(true);
    game->update(Timing::Time(20));
    EXPECT_FALSE(game->getPauseMenu().isRestartRequested());
    EXPECT_FALSE(game->isPaused());
    EXPECT_LT(worldTime().getMilliseconds(), 100);
    EXPECT_TRUE(hud.isLevelNameShowing(worldTime()));

    // The new banner keeps clear of the player's head: its letters are the
    // rows that are white while it shows and not once it has gone, and the
    // lowest of them lies above the top of the player's body (which is above
    // the drawn hair) with a gap to spare.
    const int fade = Setting::findSetting("HUD.levelName.fadeDuration").getInt();
    const int hold = Setting::findSetting("HUD.levelName.duration").getInt();
    runFor(fade + hold / 2);
    const std::vector<int> withBanner = whitePixelsByRow();
    shoot("restart-banner");
    const double playerTop = playerTopRow();
    runFor(hold / 2 + fade + 20);
    const std::vector<int> without = whitePixelsByRow();
    int lowestLetterRow = -1;
    for (size_t row = 0; row < withBanner.size() && lowestLetterRow < 0; ++row) {
        if (withBanner[row] > without[row] + 4) lowestLetterRow = static_cast<int>(row);
    }
    ASSERT_GE(lowestLetterRow, 0) << "the banner drew nothing";
    EXPECT_GT(lowestLetterRow, playerTop + 8) << "the banner's letters reach the player's head";
}

}  // namespace
