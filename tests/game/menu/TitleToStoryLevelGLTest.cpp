// The real game under a display: it opens on the title screen, and a player's
// clicks lead from "Start Game" over the save file page and the story level
// select page into the first story level.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MainMenuPageHandler.h"
#include "game/play/GameLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "game/shell/TWMainLoop.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/GUIWidget.h"
#include "game/menu/PointerScript.h"
#include "support/GameFolderTest.h"

using namespace Project;

namespace {

// The application loop, never sleeping, with the clicks of a player: each
// click moves the pointer onto a widget, presses and releases on later frames.
class ClickingMainLoop : public TWGame::TWMainLoop {
public:
    void update(const Timing::Time& frameTime) override {
        TWMainLoop::update(frameTime);
        ++frames;
        TWGame::MainMenuLoop* menu = dynamic_cast<TWGame::MainMenuLoop*>(getCurrentSubLoop());
        if (frames == 2) {
            startedOnTitle = menu && menu->getCurrentPage() == TWGame::MainMenuLoop::titlePage;
            if (menu) titleGoldPixels = countGoldPixels(*menu);
        }
        if (frames == 3) click(menu, TWGame::MainMenuLoop::titlePage, "startGame");
        if (frames == 10) {
            pageAfterStart = menu ? menu->getCurrentPage() : -1;
            click(menu, TWGame::MainMenuLoop::fileSelectPage, "fileButton0");
        }
        if (frames == 20) {
            pageAfterFile = menu ? menu->getCurrentPage() : -1;
            preferencePath = Setting::SettingManager::getInstance()->get("save.preferencePath").getString();
            click(menu, TWGame::MainMenuLoop::storyLevelSelectPage, "levelButton0");
        }
        if (frames == 30) {
            inGame = isInGame();
            mapPath = isInGame() ? getGameLoop()->getMapPath() : std::string();
            quit();
        }
        if (frames > 100) quit();
    }

    // Presses and releases follow the move on later frames.
    void handleEvents() override {
        pointer.pump(frames);
        TWMainLoop::handleEvents();
    }

    int frames = 0;
    bool startedOnTitle = false;
    long titleGoldPixels = 0;
    int pageAfterStart = -1;
    int pageAfterFile = -1;
    std::string preferencePath;
    bool inGame = false;
    bool clicked[3] = {false, false, false};
    std::string mapPath;

protected:
    void delay(const Timing::Time&) override {}

private:
    // Draws the menu once more and counts the pixels in the gold of the logo
    // and the lit windows of the tower (235, 203, 139).
    static long countGoldPixels(TWGame::MainMenuLoop& menu) {
        menu.render();
        const int width = Input::screenWidth();
        const int height = Input::screenHeight();
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        long gold = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) {
            gold += pixels[i] == 235 && pixels[i + 1] == 203 && pixels[i + 2] == 139;
        }
        return gold;
    }

    void click(TWGame::MainMenuLoop* menu, int page, const std::string& name) {
        if (!menu || menu->getCurrentPage() != page) return;
        std::shared_ptr<TWGame::MainMenuPageHandler> handler = menu->getPage(page);
        std::shared_ptr<GUI::GUIWidget> widget = handler ? handler->getHost()->getWidget(name) : nullptr;
        // One flag for each page clicked on: title, save files, story levels.
        if (pointer.clickWidget(widget.get(), frames)) clicked[page < 3 ? page : 2] = true;
    }

    PointerScript pointer;
};

class TitleToStoryLevelGLTest : public GameFolderTest {
protected:
    TitleToStoryLevelGLTest() : GameFolderTest("menus-gl-home") {}
};

TEST_F(TitleToStoryLevelGLTest, ClicksLeadFromTheTitleIntoTheFirstStoryLevel) {
    auto settings = std::make_shared<Setting::SettingManager>("config.ini");
    Setting::SettingManager::setInstance(settings);
    // The menu's settings, for as long as config.ini does not include them.
    if (!settings->has("mainMenu.levelButtonFont")) {
        ASSERT_TRUE(settings->loadFile("menu/menu.ini"));
    }
    auto events = std::make_shared<Event::GlobalEventHandler>();
    Event::GlobalEventHandler::setInstance(events);
    {
        ClickingMainLoop loop;
        loop.run();
        EXPECT_TRUE(loop.startedOnTitle);
        EXPECT_GT(loop.titleGoldPixels, 5000);  // the logo and the background are drawn
        EXPECT_TRUE(loop.clicked[0]);
        EXPECT_EQ(TWGame::MainMenuLoop::fileSelectPage, loop.pageAfterStart);
        EXPECT_TRUE(loop.clicked[1]);
        // The first slot, empty in the fresh home, is the save file now.
        EXPECT_EQ(TWGame::MainMenuLoop::storyLevelSelectPage, loop.pageAfterFile);
        EXPECT_EQ("filePreferences0.ini", loop.preferencePath);
        EXPECT_TRUE(loop.clicked[2]);
        EXPECT_TRUE(loop.inGame);
        EXPECT_EQ("level/story/lobby.fhm", loop.mapPath);
    }
    events.reset();
    settings.reset();
}

}  // namespace
