// The main menu's pages that lie over the clock tower of the menu picture,
// in the real game under a display: their text sits on a dark panel, so the
// light clock face and the tower's ledges never show behind a letter, and
// the save file page shows "Delete" only on a slot that holds a game. The
// frames are read back from the window and compared by their pixels.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "foundation/setting/SettingValue.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MainMenuPageHandler.h"
#include "game/menu/SettingPageHandler.h"
#include "graphics/gui/GUIPageHost.h"
#include "graphics/gui/GUIWidget.h"
#include "support/GameGLTest.h"

using namespace Project;
using TWGame::MainMenuLoop;

namespace {

class MenuReadabilityGLTest : public GameGLTest {
protected:
    MenuReadabilityGLTest() : GameGLTest("menu-readability-gl-home") {}

    MainMenuLoop& menu() const { return *dynamic_cast<MainMenuLoop*>(mainLoop->getCurrentSubLoop()); }
    GUI::GUIPageHost& host(int page) const { return *menu().getPage(page)->getHost(); }

    void show(int page) {
        menu().showPage(page);
        for (int i = 0; i < 3; ++i) menu().update(Timing::Time(17));
    }

    // The window as the menu draws it now, bottom row first, three bytes a
    // pixel.
    std::vector<unsigned char> drawn() const {
        menu().render();
        const int width = Input::screenWidth();
        const int height = Input::screenHeight();
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The brightest pixel (the largest of its three channels) inside the box.
    static int brightestIn(const std::vector<unsigned char>& pixels, const Spatial::AlignedBox2D& box) {
        const int width = Input::screenWidth();
        const int height = Input::screenHeight();
        int brightest = 0;
        for (int y = std::max(0, static_cast<int>(box.getMinY())); y < std::min(height, static_cast<int>(box.getMaxY()));
             ++y) {
            for (int x = std::max(0, static_cast<int>(box.getMinX()));
                 x < std::min(width, static_cast<int>(box.getMaxX())); ++x) {
                const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
                brightest = std::max({brightest, static_cast<int>(p[0]), static_cast<int>(p[1]), static_cast<int>(p[2])});
            }
        }
        return brightest;
    }

    // What lies behind the page's text: drawn with those widgets hidden, the
    // brightest pixel under each one's box.
    std::map<std::string, int> backdropUnder(int page, const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<GUI::GUIWidget>> hidden;
        for (const std::string& name : names) {
            std::shared_ptr<GUI::GUIWidget> widget = host(page).getWidget(name);
            if (widget && widget->isVisible()) {
                widget->setVisible(false);
                hidden.push_back(widget);
            }
        }
        const std::vector<unsigned char> pixels = drawn();
        std::map<std::string, int> brightest;
        for (const auto& widget : hidden) {
            brightest[widget->getName()] = brightestIn(pixels, widget->getWidgetBox());
            widget->setVisible(true);
        }
        return brightest;
    }

    struct PageText {
        int page;
        std::vector<std::string> names;
    };

    std::vector<PageText> pagesOverTheTower() const {
        std::vector<std::string> credits = {"Created By", "Music By", "Special Thanks"};
        for (const char* key : {"mainMenu.credits.createdBy", "mainMenu.credits.musicBy", "mainMenu.credits.specialThanks"}) {
            credits.push_back(Setting::findSetting(key).getString());
        }
        return {{MainMenuLoop::settingsPage, TWGame::SettingPageHandler::contentWidgetNames()},
                {MainMenuLoop::creditsPage, credits},
                {MainMenuLoop::fileSelectPage, {"fileButton0", "fileButton1", "fileButton2", "fileDelete0"}}};
    }
};

// The clock face is nearly white and the tower's ledges light grey; behind a
// panel neither is brighter than a dim grey.
const int darkBackdrop = 80;
const int brightArt = 150;

TEST_F(MenuReadabilityGLTest, TextOverTheTowerSitsOnADarkPanel) {
    // Slot 1 holds a game: its "Delete" shows.
    std::ofstream(mainLoop->getUserFiles().getUserFileDirectory() + "/filePreferences0.ini") << "save.progress = 2\n";
    for (const PageText& page : pagesOverTheTower()) {
        show(page.page);
        const std::map<std::string, int> backdrop = backdropUnder(page.page, page.names);
        EXPECT_EQ(page.names.size(), backdrop.size()) << "page " << page.page;
        for (const auto& under : backdrop) {
            EXPECT_LT(under.second, darkBackdrop) << "page " << page.page << ": behind \"" << under.first << "\"";
        }
    }

    // Without the panel the same boxes lie over the tower: the check above
    // sees the picture when it is there.
    Setting::SettingManager::getInstance()->set("mainMenu.panelAlpha", Setting::SettingValue(0.0));
    int overBrightArt = 0;
    for (const PageText& page : pagesOverTheTower()) {
        show(page.page);
        for (const auto& under : backdropUnder(page.page, page.names)) overBrightArt += under.second > brightArt;
    }
    EXPECT_GE(overBrightArt, 3);
}

TEST_F(MenuReadabilityGLTest, OnlyASlotThatHoldsAGameOffersDelete) {
    std::ofstream(mainLoop->getUserFiles().getUserFileDirectory() + "/filePreferences1.ini") << "save.progress = 0\n";
    show(MainMenuLoop::fileSelectPage);
    const std::vector<unsigned char> pixels = drawn();
    for (int slot = 0; slot < 3; ++slot) {
        std::shared_ptr<GUI::GUIWidget> remove = host(MainMenuLoop::fileSelectPage).getWidget("fileDelete" + std::to_string(slot));
        ASSERT_TRUE(remove);
        EXPECT_EQ(slot == 1, remove->isVisible()) << slot;
        // White letters where "Delete" stands only for the saved slot.
        EXPECT_EQ(slot == 1, brightestIn(pixels, remove->getWidgetBox()) > 200) << slot;
    }
}

}  // namespace
