// The story level select page in the real menu at the window sizes a player
// may choose, with every floor unlocked: each floor of the story, chosen,
// lights its own floor of the clock tower in the background picture, inside
// the tower, below its clock, whatever the window's shape; and the line
// over the level buttons names the floor. The frames are kept as
// screenshots in screenshots/menus/ under the folder the test started in.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/FloorSelectWidget.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/StoryLevelSelectPageManager.h"
#include "game/play/GlobalLevelManager.h"
#include "game/shell/Screenshots.h"
#include "game/shell/TWMainLoop.h"
#include "graphics/gui/TextureRowSequenceWidget.h"
#include "support/GameFolderTest.h"

using namespace Project;

namespace {

// The background picture and its tower as tools/menu/makeMenuImages.py draws
// them, in the picture's pixels from its lower left: the tower's body from
// x 1240 to 1640, its floors from y 120, 60 high each, one per story floor,
// under the clock's housing.
const double pictureWidth = 1920.0, pictureHeight = 1440.0;
const double towerLeft = 1240.0, towerRight = 1640.0, towerBottom = 120.0, floorHeight = 60.0;

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // RGB rows from the bottom

    // The chosen floor's colour, "mainMenu.floorSelect.shapeColor" at full
    // alpha.
    bool isLit(int x, int y) const {
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
        return p[0] == 235 && p[1] == 203 && p[2] == 139;
    }

    // The ledges between the tower's floors in the picture, as drawn
    // (scaled, so within a few steps of their colour).
    bool isLedge(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
        auto near = [](int a, int b) { return a - b <= 8 && b - a <= 8; };
        return near(p[0], 67) && near(p[1], 76) && near(p[2], 94);
    }
};

// The application loop that shows the story page and draws it once with
// each floor chosen in turn.
class FloorFramesLoop : public TWGame::TWMainLoop {
public:
    void update(const Timing::Time& frameTime) override {
        TWMainLoop::update(frameTime);
        auto* menu = dynamic_cast<TWGame::MainMenuLoop*>(getCurrentSubLoop());
        if (!menu) return quit();
        if (menu->getCurrentPage() != TWGame::MainMenuLoop::storyLevelSelectPage) {
            menu->showPage(TWGame::MainMenuLoop::storyLevelSelectPage);
            return;
        }
        auto page = std::dynamic_pointer_cast<TWGame::StoryLevelSelectPageManager>(menu->getPage(menu->getCurrentPage()));
        TWGame::GlobalLevelManager* levels = TWGame::GlobalLevelManager::getInstance();
        if (!page || !page->getFloorChooser() || !levels) return quit();
        floorCount = levels->getFloorCount();
        const int floor = static_cast<int>(frames.size());
        if (page->getShownFloor() == floor) {
            // The buttons and the caption of this floor are laid out.
            menu->render();
            Frame frame;
            frame.width = Input::screenWidth();
            frame.height = Input::screenHeight();
            frame.pixels.resize(static_cast<size_t>(frame.width) * frame.height * 3);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, frame.pixels.data());
            TWGame::Screenshots::writeScreenshot(shotPrefix + std::to_string(floor) + ".bmp");
            frames.push_back(frame);
            captionShown.push_back(page->getFloorCaption() && page->getFloorCaption()->getWidgetBox().getHeight() > 0.0);
        }
        if (static_cast<unsigned>(frames.size()) >= floorCount || ++passes > 200) return quit();
        if (!page->getFloorChooser()->selectFloor(static_cast<int>(frames.size()))) return quit();
    }

    std::string shotPrefix;
    unsigned floorCount = 0;
    int passes = 0;
    std::vector<Frame> frames;
    std::vector<bool> captionShown;

protected:
    void delay(const Timing::Time&) override {}
};

class FloorSelectGLTest : public GameFolderTest {
protected:
    FloorSelectGLTest()
        : GameFolderTest("floor-select-gl-home"),
          shotFolder((std::filesystem::current_path() / "screenshots" / "menus").string()) {}

    const std::string shotFolder;
};

TEST_F(FloorSelectGLTest, EveryFloorLightsItsOwnFloorOfTheTowerAtEveryWindowShape) {
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{1024, 768}, Size{1280, 720}, Size{1280, 1024}, Size{800, 600}}) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        // The size as the player's preferences keep it, and a save slot that
        // has reached the last story level.
        const std::string save = home + "/Documents/ClockworkFloors/save";
        std::filesystem::create_directories(save);
        std::ofstream(save + "/globalPreferences.ini") << "display.width = " << size.width << "\ndisplay.height = "
                                                        << size.height << "\nsave.lastPreferencePath = {slot.ini}\n";
        std::ofstream(save + "/slot.ini") << "save.progress = 1000\n";
        auto settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        auto events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        std::vector<Frame> frames;
        std::vector<bool> captions;
        unsigned floorCount = 0;
        {
            FloorFramesLoop loop;
            std::filesystem::create_directories(shotFolder);
            loop.shotPrefix = shotFolder + "/floor-select-" + name + "-";
            ASSERT_TRUE(loop.run());
            frames = loop.frames;
            captions = loop.captionShown;
            floorCount = loop.floorCount;
        }
        events.reset();
        settings.reset();
        ASSERT_GT(floorCount, 1u);
        ASSERT_EQ(floorCount, frames.size());

        for (unsigned floor = 0; floor < frames.size(); ++floor) {
            SCOPED_TRACE(floor);
            const Frame& frame = frames[floor];
            EXPECT_TRUE(captions[floor]);
            // Where the picture lies: fitted into the window, centred.
            const double scale = std::min(frame.width / pictureWidth, frame.height / pictureHeight);
            const double left = 0.5 * (frame.width - scale * pictureWidth);
            const double bottom = 0.5 * (frame.height - scale * pictureHeight);
            // The chosen floor's box on the screen, and the tower's.
            const double floorMinX = left + scale * towerLeft, floorMaxX = left + scale * towerRight;
            const double floorMinY = bottom + scale * (towerBottom + floor * floorHeight);
            const double floorMaxY = floorMinY + scale * floorHeight;
            const double towerTop = bottom + scale * (towerBottom + floorCount * floorHeight);
            long onFloor = 0, elsewhere = 0;
            for (int y = 0; y < frame.height; ++y) {
                for (int x = 0; x < frame.width; ++x) {
                    if (!frame.isLit(x, y)) continue;
                    const bool onThisFloor =
                        x >= floorMinX - 1 && x <= floorMaxX + 1 && y >= floorMinY - 1 && y <= floorMaxY + 1;
                    // The ground floor's windows are lit in the picture.
                    const bool groundWindow = y < bottom + scale * (towerBottom + floorHeight) && x >= floorMinX &&
                                              x <= floorMaxX;
                    if (onThisFloor) {
                        ++onFloor;
                    } else if (!groundWindow) {
                        ++elsewhere;
                    }
                }
            }
            // The floor lit nearly whole, and nothing lit off it; nothing
            // over the clock above the tower's top.
            EXPECT_GT(onFloor, static_cast<long>(0.9 * (floorMaxX - floorMinX) * (floorMaxY - floorMinY)));
            EXPECT_EQ(0, elsewhere);
            EXPECT_LE(floorMaxY, towerTop + 1);
            // And the picture agrees: the lit floor lies between two of the
            // tower's ledges, whose ends stand out left of the tower (where
            // no floor is lit; the menu's buttons may cover the right side
            // in a small window) level with its lower and its upper edge.
            const int ledgeEnd = static_cast<int>(std::lround(floorMinX - 2.5));
            for (const double y : {floorMinY, floorMaxY}) {
                EXPECT_TRUE(frame.isLedge(ledgeEnd, static_cast<int>(std::lround(y)))) << ledgeEnd << "," << y;
            }
        }
    }
}

}  // namespace
