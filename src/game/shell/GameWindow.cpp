#include "game/shell/GameWindow.h"

#include <GL/glew.h>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/event/EventTypes.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/misc/ReadableFile.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/opengl/GlobalOpenGLManager.h"
#include "platform/DisplayConnection.h"
#include "platform/StandardErrorSilencer.h"

namespace Project {
namespace TWGame {

namespace {

// The window size a display size of 0 or less falls back to (the one
// data/config.ini gives), and the largest side taken as it stands.
const int defaultWindowWidth = 1024;
const int defaultWindowHeight = 768;
const int maxWindowSide = 16384;

// A window side from the settings; nonsense gives the default.
int windowSide(const std::string& key, int fallback) {
    Setting::SettingHandle setting = Setting::findSetting(key);
    const int value = setting.getInt();
    if (value > 0 && value <= maxWindowSide) return value;
    // Written back, so that the preferences save a size that works.
    Setting::SettingManager* manager = Setting::SettingManager::getInstance();
    if (manager) manager->set(key, Setting::SettingValue(fallback));
    return fallback;
}

void raiseDisplayChanged() {
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchTrigger(Event::DisplayChangedTrigger);
}

}  // namespace

GameWindow::GameWindow()
    : sdlStarted(false),
      fullscreenApplied(false),
      multisampleApplied(false),
      windowWidth(800),
      windowHeight(600),
      desktopWidth(800),
      desktopHeight(600) {}

bool GameWindow::fail(const std::string& what) {
    if (failure.empty()) failure = what;
    return false;
}

bool GameWindow::initVideo() {
    fullscreenSetting = Setting::findSetting("display.fullscreen");
    multisampleSetting = Setting::findSetting("display.multisample");
    // SDL 1.2 draws OpenGL only through X11 here. Left to choose, it falls
    // back without a display to a text-mode driver that writes escape codes
    // to the terminal and then finds no OpenGL, which hides the cause.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || !*driver) {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        driver = "x11";
    }
    Platform::DisplayConnection display;
    if (std::strcmp(driver, "x11") == 0 && !display.open()) {
        return fail("no display could be opened: " + Platform::DisplayConnection::describe());
    }
    {
        // SDL's audio probes the sound card, which the game does not use; on
        // a machine without one ALSA would fill the terminal.
        Platform::StandardErrorSilencer quiet;
        if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
            return fail(std::string("SDL did not start: ") + SDL_GetError());
        }
    }
    sdlStarted = true;
    if (TTF_Init() != 0) return fail(std::string("SDL_ttf did not start: ") + TTF_GetError());
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_WM_SetCaption(Setting::findSetting("windowTitle").getString().c_str(), nullptr);

    std::string iconFile = Setting::findSetting("iconFile").getString();
    if (Misc::isReadableFile(iconFile)) {
        SDL_Surface* icon = IMG_Load(iconFile.c_str());
        if (icon) {
            SDL_WM_SetIcon(icon, nullptr);
            SDL_FreeSurface(icon);
        }
    }

    fullscreenApplied = fullscreenSetting.getBool();
    windowWidth = windowSide("display.width", defaultWindowWidth);
    windowHeight = windowSide("display.height", defaultWindowHeight);
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info && info->current_w > 0 && info->current_h > 0) {
        desktopWidth = info->current_w;
        desktopHeight = info->current_h;
    }
    // Without a window there is nothing to run in.
    if (setVideoMode()) return true;
    return fail("no window of " + std::to_string(windowWidth) + "x" + std::to_string(windowHeight) +
                " could be opened: " + SDL_GetError());
}

bool GameWindow::setVideoMode() {
    if (multisampleSetting.getBool()) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, Setting::findSetting("display.msSamples").getInt());
    } else {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    }
    Uint32 flags = SDL_HWSURFACE | SDL_OPENGL | SDL_RESIZABLE | SDL_DOUBLEBUF;
    if (fullscreenApplied) flags |= SDL_FULLSCREEN;
    const int width = fullscreenApplied ? desktopWidth : windowWidth;
    const int height = fullscreenApplied ? desktopHeight : windowHeight;
    // A stencil lets the background lights sum on the screen itself; a
    // window without one still plays, the lights then sum in a buffer.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    bool made = SDL_SetVideoMode(width, height, 0, flags) != nullptr;
    if (!made) {
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        made = SDL_SetVideoMode(width, height, 0, flags) != nullptr;
    }
    raiseDisplayChanged();
    return made;
}

bool GameWindow::initGL() {
    glewExperimental = GL_TRUE;
    const GLenum status = glewInit();
    if (status != GLEW_OK) {
        return fail(std::string("OpenGL did not start: ") +
                    reinterpret_cast<const char*>(glewGetErrorString(status)));
    }
    applyGLState();
    return true;
}

void GameWindow::applyGLState() {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    if (multisampleSetting.getBool()) {
        glEnable(GL_MULTISAMPLE);
        glDisable(GL_POINT_SMOOTH);
        glDisable(GL_LINE_SMOOTH);
    } else {
        glDisable(GL_MULTISAMPLE);
        glEnable(GL_POINT_SMOOTH);
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    }
    multisampleApplied = multisampleSetting.getBool();
}

void GameWindow::applyDisplaySettings(OpenGL::GlobalOpenGLManager* openGL) {
    if (fullscreenSetting.getBool() != fullscreenApplied) toggleFullscreen(openGL);
    if (multisampleSetting.getBool() != multisampleApplied) applyGLState();
}

void GameWindow::toggleFullscreen(OpenGL::GlobalOpenGLManager* openGL) {
    if (openGL) openGL->releaseAll();
    fullscreenApplied = !fullscreenApplied;
    setVideoMode();
    glewInit();
    applyGLState();
    if (openGL) openGL->recreateAll();
    raiseDisplayChanged();
}

void GameWindow::resize(int width, int height) {
    windowWidth = width;
    windowHeight = height;
    setVideoMode();
}

void GameWindow::close() {
    if (!sdlStarted) return;
    TTF_Quit();
    SDL_Quit();
    sdlStarted = false;
}

}  // namespace TWGame
}  // namespace Project
