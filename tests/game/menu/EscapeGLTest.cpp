// Escape in the real game under a display, its press and release sent back
// to back as a quick key gives them: on the controls page of the pause menu
// while a row waits for its key it ends the wait and nothing else (the game
// stays paused, the binding stays); otherwise it leaves the pause. On the
// main menu's pages it goes back as their Back button does: from the
// credits and the save files to the title.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "foundation/input/GameAction.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/InputMapper.h"
#include "game/menu/MainMenuLoop.h"
#include "game/menu/PauseControlPageHandler.h"
#include "game/menu/PauseMenu.h"
#include "game/play/GameLoop.h"
#include "game/play/GlobalLevelManager.h"
#include "graphics/gui/ClickableWidget.h"
#include "graphics/gui/GUIPageHost.h"
#include "support/GameGLTest.h"

using namespace Project;
using TWGame::MainMenuLoop;
using TWGame::PauseMenu;

namespace {

class EscapeGLTest : public GameGLTest {
protected:
    EscapeGLTest() : GameGLTest("escape-gl-home") {}

    // Press and release in one pass of the main loop, through its event
    // handling as from the window.
    void tap(SDLKey symbol) {
        for (bool down : {true, false}) {
            SDL_Event event = {};
            event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.keysym.sym = symbol;
            mainLoop->handleEvent(event);
        }
    }
    // A frame as the main loop runs it: the current sub-loop's update.
    void frame() { mainLoop->getCurrentSubLoop()->update(Timing::Time(17)); }

    MainMenuLoop* menu() const { return dynamic_cast<MainMenuLoop*>(mainLoop->getCurrentSubLoop()); }

    std::string firstBindingName(int action) const {
        auto bindings = Input::GlobalInputManager::getInstance()->getMapper(0)->getActions(action);
        return bindings.hasNext() ? bindings.next()->getDisplayName() : std::string();
    }
};

TEST_F(EscapeGLTest, OnTheControlsPageItEndsTheWaitForAKeyOnly) {
    ASSERT_TRUE(TWGame::GlobalLevelManager::getInstance()->startStoryLevel(0));
    ASSERT_TRUE(mainLoop->isInGame());
    frame();
    tap(SDLK_ESCAPE);
    frame();
    ASSERT_TRUE(game->isPaused());
    PauseMenu& pause = game->getPauseMenu();
    pause.showPage(PauseMenu::controlPage);
    auto controls = std::dynamic_pointer_cast<TWGame::PauseControlPageHandler>(pause.getPage(PauseMenu::controlPage));
    ASSERT_TRUE(controls);
    auto jumpRow = std::dynamic_pointer_cast<GUI::ClickableWidget>(controls->getHost()->getWidget("jump"));
    ASSERT_TRUE(jumpRow);
    const std::string jumpKey = firstBindingName(Input::jumpAction);

    controls->onButtonClicked(*jumpRow);
    ASSERT_TRUE(controls->isCapturing());
    frame();
    tap(SDLK_ESCAPE);
    frame();
    EXPECT_TRUE(game->isPaused());
    EXPECT_FALSE(controls->isCapturing());
    EXPECT_EQ(PauseMenu::controlPage, pause.getCurrentPage());
    EXPECT_EQ(jumpKey, firstBindingName(Input::jumpAction));

    // A quick key is a binding like a held one.
    controls->onButtonClicked(*jumpRow);
    frame();
    tap(SDLK_k);
    frame();
    EXPECT_FALSE(controls->isCapturing());
    EXPECT_EQ("K", firstBindingName(Input::jumpAction));
    EXPECT_TRUE(game->isPaused());

    // Not waiting: Escape leaves the pause.
    tap(SDLK_ESCAPE);
    frame();
    EXPECT_FALSE(game->isPaused());
}

TEST_F(EscapeGLTest, OnTheMainMenusPagesItGoesBackLikeBack) {
    ASSERT_TRUE(menu());
    struct Case {
        int page;
        int backTo;
    };
    for (const Case& c : {Case{MainMenuLoop::creditsPage, MainMenuLoop::titlePage},
                          Case{MainMenuLoop::fileSelectPage, MainMenuLoop::titlePage}}) {
        menu()->showPage(c.page);
        frame();
        tap(SDLK_ESCAPE);
        frame();
        EXPECT_EQ(c.backTo, menu()->getCurrentPage()) << "from page " << c.page;
    }
    // The title has no way back: Escape leaves it where it is.
    tap(SDLK_ESCAPE);
    frame();
    EXPECT_EQ(MainMenuLoop::titlePage, menu()->getCurrentPage());
    EXPECT_FALSE(mainLoop->isDone());
}

}  // namespace
