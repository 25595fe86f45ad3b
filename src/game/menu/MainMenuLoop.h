#pragma once

#include <memory>

#include "foundation/engine/SubLoop.h"
#include "foundation/event/TriggerEventEnabler.h"
#include "graphics/gui/GUIPageHost.h"

namespace Project {
namespace TWGame {

class MainMenuBackgroundPageHandler;
class MainMenuPageHandler;

// The sub-loop that runs whenever no level is played: it owns every menu
// page, shows one at a time over a full-window background and switches pages
// by number.
class MainMenuLoop : public Engine::SubLoop, public Event::TriggerEventEnabler {
public:
    // Page numbers, as carried by the page request event.
    enum Page {
        titlePage = 0,
        fileSelectPage = 1,
        storyLevelSelectPage = 2,
        userLevelSelectPage = 3,
        extraLevelSelectPage = 4,
        creditsPage = 5,
        endSequencePage = 6,
        settingsPage = 7,
        pageCount = 8
    };

    MainMenuLoop();
    ~MainMenuLoop() override;

    MainMenuLoop(const MainMenuLoop&) = delete;
    MainMenuLoop& operator=(const MainMenuLoop&) = delete;

    // Builds every page once.
    bool initialize() override;
    void shutdown() override;
    bool isPaused() const override { return false; }
    bool isDone() const override { return false; }
    void update(const Timing::Time& elapsed) override;
    // The pages read the mouse through the input manager; Escape presses
    // the current page's "back" button when it has one.
    void handleEvent(const SDL_Event& event) override;
    void render() override;
    // The video mode changed (DisplayChangedTrigger): lay every page out again.
    void onTrigger(Event::TriggerType trigger) override;

    // Makes the page current and enters it; numbers outside the pages are
    // ignored. Returns the number.
    int showPage(int page);
    int getCurrentPage() const { return currentPage; }
    // The level select page (2, 3 or 4) shown last; the settings page goes back there.
    int getLastLevelSelectPage() const { return lastLevelSelectPage; }
    // At start-up and whenever play returns to the menus: every page goes
    // stale, the current page is entered again and the music fades out.
    void enter();
    void setUserFileDirectory(const std::string& directory);
    void relayout();

    // The page of a custom level source: 0 -> 4, 1 -> 3, anything else 8 (none).
    static int sourcePage(int source);

    std::shared_ptr<MainMenuPageHandler> getPage(int page) const;

private:
    std::shared_ptr<MainMenuPageHandler> createPage(int page);

    GUI::GUIPageHost pageHosts[pageCount];
    std::shared_ptr<MainMenuPageHandler> pages[pageCount];
    int currentPage;
    GUI::GUIPageHost backgroundHost;
    std::shared_ptr<MainMenuBackgroundPageHandler> background;
    int lastLevelSelectPage;
};

}  // namespace TWGame
}  // namespace Project
