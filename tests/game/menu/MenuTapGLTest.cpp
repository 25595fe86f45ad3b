// The real game under a display, clicked as a touchpad does: the press and
// the release of a tap reach the game within one frame. A tap on "Start Game"
// opens the save file page and a tap on "Back" returns to the title, where
// "Start Game" is no longer lit, since the pointer is over "Back" now.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/MainMenuPageHandler.h"
#include "game/menu/PointerScript.h"
#include "game/shell/TWMainLoop.h"
#include "graphics/gui/ClickableWidget.h"
#include "graphics/gui/GUIPageHost.h"
#include "support/GameFolderTest.h"

using namespace Project;

namespace {

// Drives the real main loop frame by frame with scripted taps and records what each tap led to,
// for the test to check after run returns.
class TappingMainLoop : public TWGame::TWMainLoop {
public:
    void update(const Timing::Time& frameTime) override {
        TWMainLoop::update(frameTime);
        ++frames;
        TWGame::MainMenuLoop* menu = dynamic_cast<TWGame::MainMenuLoop*>(getCurrentSubLoop());
        // Frame 3 taps "Start Game"; the pointer script sends its press and release together two
        // frames later, so by frame 10 the file select page should be current.
        if (frames == 3) tapped[0] = tap(menu, TWGame::MainMenuLoop::titlePage, "startGame");
        if (frames == 10) {
            pageAfterStart = page(menu);
            tapped[1] = tap(menu, TWGame::MainMenuLoop::fileSelectPage, "back");
        }
        // Seven frames after the "Back" tap the title should be back; the start button's state is
        // read while the pointer still rests where "Back" was, and -1 means the widget was missing
        // or not clickable.
        if (frames == 17) {
            pageAfterBack = page(menu);
            std::shared_ptr<GUI::ClickableWidget> start = std::dynamic_pointer_cast<GUI::ClickableWidget>(
                widget(menu, TWGame::MainMenuLoop::titlePage, "startGame"));
            startStateAfterBack = start ? start->getState() : -1;
            quit();
        }
        // Ends the run if the scripted steps never reach the quit at frame 17.
        if (frames > 60) quit();
    }

    void handleEvents() override {
        // Pushes the button events due this frame before the base loop reads its events, so they
        // are handled in this same frame.
        pointer.pump(frames);
        TWMainLoop::handleEvents();
    }

    int frames = 0;
    bool tapped[2] = {false, false};
    int pageAfterStart = -1;
    int pageAfterBack = -1;
    int startStateAfterBack = -1;

protected:
    // No wait between frames, so the run takes only as long as the frames themselves.
    void delay(const Timing::Time&) override {}

private:
    static int page(TWGame::MainMenuLoop* menu) { return menu ? menu->getCurrentPage() : -1; }

    static std::shared_ptr<GUI::GUIWidget> widget(TWGame::MainMenuLoop* menu, int page, const std::string& name) {
        // Only a widget of the page now shown is returned; a tap aimed at a page that is not
        // current finds nothing, and tap reports false.
        if (!menu || menu->getCurrentPage() != page) return nullptr;
        std::shared_ptr<TWGame::MainMenuPageHandler> handler = menu->getPage(page);
        return handler ? handler->getHost()->getWidget(name) : nullptr;
    }

    bool tap(TWGame::MainMenuLoop* menu, int page, const std::string& name) {
        return pointer.tapWidget(widget(menu, page, name).get(), frames);
    }

    PointerScript pointer;
};

class MenuTapGLTest : public GameFolderTest {
protected:
    MenuTapGLTest() : GameFolderTest("menu-tap-gl-home") {}
};

TEST_F(MenuTapGLTest, TapsWithinOneFrameClickAndAReturnedPageShowsNoOldHover) {
    auto settings = std::make_shared<Setting::SettingManager>("config.ini");
    Setting::SettingManager::setInstance(settings);
    auto events = std::make_shared<Event::GlobalEventHandler>();
    Event::GlobalEventHandler::setInstance(events);
    {
        TappingMainLoop loop;
        loop.run();
        EXPECT_TRUE(loop.tapped[0]);
        EXPECT_EQ(TWGame::MainMenuLoop::fileSelectPage, loop.pageAfterStart);
        EXPECT_TRUE(loop.tapped[1]);
        EXPECT_EQ(TWGame::MainMenuLoop::titlePage, loop.pageAfterBack);
        EXPECT_EQ(GUI::ClickableWidget::stateIdle, loop.startStateAfterBack);
    }
    events.reset();
    settings.reset();
}

}  // namespace
