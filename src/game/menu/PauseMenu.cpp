/*
 * Owns one GUI host and one handler per pause page and routes calls to the current page. Update
 * and render go to its host, key presses to its handler. layoutPages reaches every host, so hidden
 * pages stay fitted to the window. Pages are created, attached and built in the constructor.
 */
#include "game/menu/PauseMenu.h"

#include <GL/glew.h>

#include "game/menu/PauseControlPageHandler.h"
#include "game/menu/PauseMainPageHandler.h"
#include "game/menu/PauseMenuPageHandler.h"
#include "game/menu/PauseSettingPageHandler.h"

namespace Project {
namespace TWGame {

PauseMenu::PauseMenu() : currentPage(mainPage), resumeRequested(false), restartRequested(false) {
    for (int page = 0; page < pageCount; ++page) {
        // Each handler keeps a reference to this menu; it is attached before buildPage, since
        // build finds its host through getHost.
        pages[page] = createPage(page);
        hosts[page].setPageHandler(pages[page]);
        hosts[page].buildPage();
    }
}

PauseMenu::~PauseMenu() {}

std::shared_ptr<PauseMenuPageHandler> PauseMenu::createPage(int page) {
    switch (page) {
        case mainPage:
            return std::make_shared<PauseMainPageHandler>(*this);
        case controlPage:
            return std::make_shared<PauseControlPageHandler>(*this);
        case settingPage:
            return std::make_shared<PauseSettingPageHandler>(*this);
        default:
            return nullptr;
    }
}

void PauseMenu::showPage(int page) {
    if (page < 0 || page >= pageCount) return;
    currentPage = page;
    // Refreshing on every show resets page state, such as an unfinished control capture.
    if (pages[page]) pages[page]->refresh();
}

std::shared_ptr<PauseMenuPageHandler> PauseMenu::getPage(int page) const {
    if (page < 0 || page >= pageCount) return nullptr;
    return pages[page];
}

// False when the current page has no handler.
bool PauseMenu::onKeyDown(int key) { return pages[currentPage] && pages[currentPage]->onKeyDown(key); }

void PauseMenu::update(const Timing::Time& elapsed) { hosts[currentPage].update(elapsed); }

void PauseMenu::render() {
    const double width = PauseMenuPageHandler::windowWidth();
    const double height = PauseMenuPageHandler::windowHeight();
    // Window pixels with the origin at the lower left, matching the GUI's coordinates.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Untextured black at 75% alpha darkens the paused game behind the page.
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4f(0.0f, 0.0f, 0.0f, 0.75f);
    glBegin(GL_QUADS);
    glVertex2d(0.0, 0.0);
    glVertex2d(0.0, height);
    glVertex2d(width, height);
    glVertex2d(width, 0.0);
    glEnd();
    hosts[currentPage].render();
}

void PauseMenu::layoutPages() {
    for (int page = 0; page < pageCount; ++page) hosts[page].layoutPage();
}

}  // namespace TWGame
}  // namespace Project
