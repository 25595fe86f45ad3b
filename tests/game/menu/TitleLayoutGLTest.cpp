// The title screen at the window sizes a player may choose: the game's title
// sits in the sky and never covers the clock tower of the background picture.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MainMenuLoop.h"
#include "game/shell/TWMainLoop.h"
#include "support/GameFolderTest.h"

using namespace Project;

namespace {

// The background picture's shape and its clock tower (body, roof and face),
// in fractions of the picture as tools/menu/makeMenuImages.py draws them
// (1920 x 1440; the tower from x 1228 to 1652, its floors above the lit
// ground floor from y 180, the clock's top at y 940).
const double pictureAspect = 1920.0 / 1440.0;
const double towerMinX = 1228.0 / 1920.0, towerMaxX = 1652.0 / 1920.0;
const double towerMinY = 180.0 / 1440.0, towerMaxY = 940.0 / 1440.0;
// A point of the clock face (216, 222, 233) left of its centre, where no hand is.
const double clockX = 1400.0 / 1920.0, clockY = 830.0 / 1440.0;

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // RGBA rows from the bottom

    const unsigned char* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    bool isGold(int x, int y) const {
        const unsigned char* p = at(x, y);
        return p[0] == 235 && p[1] == 203 && p[2] == 139;
    }
};

// The application loop that draws the title screen once and keeps the frame.
class TitleFrameLoop : public TWGame::TWMainLoop {
public:
    void update(const Timing::Time& frameTime) override {
        TWMainLoop::update(frameTime);
        TWGame::MainMenuLoop* menu = dynamic_cast<TWGame::MainMenuLoop*>(getCurrentSubLoop());
        if (++frames == 2 && menu && menu->getCurrentPage() == TWGame::MainMenuLoop::titlePage) {
            menu->render();
            frame.width = Input::screenWidth();
            frame.height = Input::screenHeight();
            frame.pixels.resize(static_cast<size_t>(frame.width) * frame.height * 4);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
        }
        if (frames >= 2) quit();
    }

    int frames = 0;
    Frame frame;

protected:
    void delay(const Timing::Time&) override {}
};

class TitleLayoutGLTest : public GameFolderTest {
protected:
    TitleLayoutGLTest() : GameFolderTest("title-layout-gl-home") {}
};

TEST_F(TitleLayoutGLTest, TheTitleNeverCoversTheClockTower) {
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{1024, 768}, Size{800, 600}, Size{640, 480}, Size{1280, 720}, Size{1280, 1024},
                            Size{1280, 800}, Size{1920, 1080}}) {
        // The size as the player's preferences keep it.
        std::filesystem::create_directories(home + "/Documents/ClockworkFloors/save");
        std::ofstream(home + "/Documents/ClockworkFloors/save/globalPreferences.ini")
            << "display.width = " << size.width << "\ndisplay.height = " << size.height << "\n";
        auto settings = std::make_shared<Setting::SettingManager>("config.ini");
        Setting::SettingManager::setInstance(settings);
        auto events = std::make_shared<Event::GlobalEventHandler>();
        Event::GlobalEventHandler::setInstance(events);
        Frame frame;
        {
            TitleFrameLoop loop;
            ASSERT_TRUE(loop.run());
            frame = loop.frame;
        }
        events.reset();
        settings.reset();
        ASSERT_EQ(size.width, frame.width);
        ASSERT_EQ(size.height, frame.height);

        // Where the picture lies: fitted into the window, centred.
        const double scale = std::min(frame.width / pictureAspect, static_cast<double>(frame.height));
        const double pictureWidth = scale * pictureAspect;
        const double pictureHeight = scale;
        const double left = 0.5 * (frame.width - pictureWidth);
        const double bottom = 0.5 * (frame.height - pictureHeight);
        auto column = [&](double fraction) { return static_cast<int>(left + fraction * pictureWidth); };
        auto row = [&](double fraction) { return static_cast<int>(bottom + fraction * pictureHeight); };

        long goldOnTower = 0;
        long goldElsewhere = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (!frame.isGold(x, y)) continue;
                const bool onTower = x >= column(towerMinX) && x <= column(towerMaxX) && y >= row(towerMinY) &&
                                     y <= row(towerMaxY);
                ++(onTower ? goldOnTower : goldElsewhere);
            }
        }
        const unsigned char* face = frame.at(column(clockX), row(clockY));
        EXPECT_EQ(0, goldOnTower) << size.width << "x" << size.height;
        EXPECT_GT(goldElsewhere, static_cast<long>(0.005 * pictureWidth * pictureHeight))
            << size.width << "x" << size.height;
        EXPECT_EQ(216, face[0]) << size.width << "x" << size.height;
        EXPECT_EQ(222, face[1]) << size.width << "x" << size.height;
        EXPECT_EQ(233, face[2]) << size.width << "x" << size.height;
    }
}

}  // namespace
