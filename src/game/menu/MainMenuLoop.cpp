/*
 * Creates one handler and one host per page number and builds them all once in initialize; after
 * that, only the current page is updated, rendered and sent Escape. Each frame clears to black,
 * then draws the background host and the current page over it in a window-pixel projection. Layout
 * runs in a fixed order: the background is laid out first, and its region becomes every page's box
 * before that page is laid out, again on each display change. showPage and enter call the pages'
 * onEnter, and enter first marks every page stale with invalidate.
 */
#include "game/menu/MainMenuLoop.h"

#include <GL/glew.h>
#include <SDL.h>

#include "foundation/event/EventTypes.h"
#include "foundation/input/GlobalInputManager.h"
#include "foundation/input/ScreenSize.h"
#include "foundation/math/Color.h"
#include "game/menu/CreditsPageHandler.h"
#include "game/menu/CustomLevelSelectPageHandler.h"
#include "game/menu/EndSequencePageHandler.h"
#include "game/menu/FileSelectPageHandler.h"
#include "game/menu/MainMenuBackgroundPageHandler.h"
#include "game/menu/MainMenuPageHandler.h"
#include "game/menu/MainMenuSettingPageHandler.h"
#include "game/menu/StoryLevelSelectPageManager.h"
#include "game/menu/TitleScreenPageHandler.h"
#include "game/play/GlobalBGMManager.h"
#include "game/play/GlobalLevelManager.h"
#include "graphics/gui/ClickableWidget.h"
#include "graphics/opengl/ColorGL.h"

namespace Project {
namespace TWGame {

// Starts on the title page, and the settings page returns to the story page until another level
// select page is shown.
MainMenuLoop::MainMenuLoop() : currentPage(titlePage), lastLevelSelectPage(storyLevelSelectPage) {}

MainMenuLoop::~MainMenuLoop() {}

std::shared_ptr<MainMenuPageHandler> MainMenuLoop::createPage(int page) {
    switch (page) {
        case titlePage:
            return std::make_shared<TitleScreenPageHandler>(*this);
        case fileSelectPage:
            return std::make_shared<FileSelectPageHandler>(*this);
        case storyLevelSelectPage:
            return std::make_shared<StoryLevelSelectPageManager>(*this);
        case userLevelSelectPage:
            return std::make_shared<CustomLevelSelectPageHandler>(GlobalLevelManager::userSource, *this);
        case extraLevelSelectPage:
            return std::make_shared<CustomLevelSelectPageHandler>(GlobalLevelManager::extraSource, *this);
        case creditsPage:
            return std::make_shared<CreditsPageHandler>(*this);
        case endSequencePage:
            return std::make_shared<EndSequencePageHandler>(*this);
        case settingsPage:
            return std::make_shared<MainMenuSettingPageHandler>(*this);
        // An unknown number gives no page; initialize, relayout, enter and setUserFileDirectory
        // skip such slots.
        default:
            return nullptr;
    }
}

bool MainMenuLoop::initialize() {
    for (int page = 0; page < pageCount; ++page) {
        pages[page] = createPage(page);
        if (!pages[page]) continue;
        pageHosts[page].setPageHandler(pages[page]);
        pageHosts[page].buildPage();
    }
    // The background is built after the pages but is laid out before them in relayout, which needs
    // its region.
    background = std::make_shared<MainMenuBackgroundPageHandler>();
    backgroundHost.setPageHandler(background);
    backgroundHost.buildPage();
    // Lays everything out once at start; DisplayChangedTrigger repeats this on every video mode
    // change.
    relayout();
    enableTrigger(Event::DisplayChangedTrigger);
    return true;
}

void MainMenuLoop::shutdown() {}

void MainMenuLoop::update(const Timing::Time& elapsed) {
    Input::GlobalInputManager* input = Input::GlobalInputManager::getInstance();
    if (input) input->pollInput();
    // Only the current page's host is updated, so hidden pages do not advance.
    pageHosts[currentPage].update(elapsed);
}

void MainMenuLoop::handleEvent(const SDL_Event& event) {
    // Escape goes back as the page's Back button does, click and all, on
    // every page that has one.
    if (event.type != SDL_KEYDOWN || event.key.keysym.sym != SDLK_ESCAPE) return;
    std::shared_ptr<MainMenuPageHandler> page = pages[currentPage];
    std::shared_ptr<GUI::ClickableWidget> back =
        std::dynamic_pointer_cast<GUI::ClickableWidget>(pageHosts[currentPage].getWidget("back"));
    // If the back button is hidden or disabled, or the page has no widget named "back", Escape
    // does nothing.
    if (page && back && back->isEnabled() && back->isVisible()) page->onButtonClicked(*back);
}

void MainMenuLoop::render() {
    SDL_ShowCursor(SDL_ENABLE);
    const int width = Input::screenWidth();
    const int height = Input::screenHeight();
    glViewport(0, 0, width, height);
    OpenGL::applyClearColor(OpenGL::Color(OpenGL::Color::black, 1.0f));
    glClear(GL_COLOR_BUFFER_BIT);
    // Window pixels, origin at the lower left.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The background goes first so the page draws over it.
    backgroundHost.render();
    pageHosts[currentPage].render();
}

void MainMenuLoop::onTrigger(Event::TriggerType trigger) {
    if (trigger == Event::DisplayChangedTrigger) relayout();
}

int MainMenuLoop::showPage(int page) {
    // An out-of-range number is returned as it is, and the current page stays unchanged.
    if (page < 0 || page >= pageCount) return page;
    currentPage = page;
    // onEnter runs after currentPage is set, so a page that asks the loop for the current page
    // finds itself.
    if (pages[page]) pages[page]->onEnter();
    if (page == storyLevelSelectPage || page == userLevelSelectPage || page == extraLevelSelectPage) {
        // Only the three level select pages are remembered; the settings page's goBack returns to
        // this one.
        lastLevelSelectPage = page;
    }
    return page;
}

void MainMenuLoop::enter() {
    for (int page = 0; page < pageCount; ++page) {
        // Every page is invalidated before the current one's onEnter, so that page rebuilds from
        // the new state.
        if (pages[page]) pages[page]->invalidate();
    }
    if (pages[currentPage]) pages[currentPage]->onEnter();
    GlobalBGMManager* music = GlobalBGMManager::getInstance();
    // Requests no track.
    if (music) music->setRequestedTrack(nullptr);
}

void MainMenuLoop::setUserFileDirectory(const std::string& directory) {
    for (int page = 0; page < pageCount; ++page) {
        if (pages[page]) pages[page]->setUserFileDirectory(directory);
    }
}

void MainMenuLoop::relayout() {
    backgroundHost.layoutPage();
    // Without the background there is no region, so the pages keep their old boxes and are not
    // laid out again.
    if (!background) return;
    const Spatial::AlignedBox2D region = background->getRegion();
    for (int page = 0; page < pageCount; ++page) {
        if (!pages[page]) continue;
        pages[page]->setPageBox(region);
        pageHosts[page].layoutPage();
    }
}

int MainMenuLoop::sourcePage(int source) {
    // Source 0 maps to the extra page and 1 to the user page. Anything else gives pageCount, which
    // showPage and getPage treat as out of range.
    if (source == 0) return extraLevelSelectPage;
    if (source == 1) return userLevelSelectPage;
    return pageCount;
}

std::shared_ptr<MainMenuPageHandler> MainMenuLoop::getPage(int page) const {
    if (page < 0 || page >= pageCount) return nullptr;
    return pages[page];
}

}  // namespace TWGame
}  // namespace Project
