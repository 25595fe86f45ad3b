#pragma once

#include <memory>

#include "foundation/timing/Time.h"
#include "graphics/gui/GUIPageHost.h"

namespace Project {
namespace TWGame {

class PauseMenuPageHandler;

// The menu drawn over a paused level: three pages (the main pause page, the
// controls and the settings), one shown at a time, and the two requests the
// game loop takes back from it: leave the pause, restart the level. Made
// with the game loop and kept as long as it; every page is built once.
class PauseMenu {
public:
    enum Page { mainPage = 0, controlPage = 1, settingPage = 2, pageCount = 3 };

    // Makes and builds the three pages.
    PauseMenu();
    ~PauseMenu();

    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;

    // Page 0 the main page, 1 the controls, 2 the settings; empty otherwise.
    std::shared_ptr<PauseMenuPageHandler> createPage(int page);
    // Makes the page current and refreshes it; other numbers are ignored.
    void showPage(int page);
    int getCurrentPage() const { return currentPage; }
    // Empty for a number that is no page.
    std::shared_ptr<PauseMenuPageHandler> getPage(int page) const;

    void setResumeRequested(bool value) { resumeRequested = value; }
    bool isResumeRequested() const { return resumeRequested; }
    void setRestartRequested(bool value) { restartRequested = value; }
    bool isRestartRequested() const { return restartRequested; }

    // A key went down: the current page may take it (the controls page
    // while it waits for a key). True when it did.
    bool onKeyDown(int key);
    // The current page's widgets and the page itself.
    void update(const Timing::Time& elapsed);
    // Dims the whole window, then draws the current page over it.
    void render();
    // After every change of the window size.
    void layoutPages();

private:
    GUI::GUIPageHost hosts[pageCount];
    std::shared_ptr<PauseMenuPageHandler> pages[pageCount];
    int currentPage;
    bool resumeRequested;
    bool restartRequested;
};

}  // namespace TWGame
}  // namespace Project
