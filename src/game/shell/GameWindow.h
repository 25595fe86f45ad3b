#pragma once

#include <string>

#include "foundation/setting/SettingHandle.h"

namespace Project {
namespace OpenGL {
class GlobalOpenGLManager;
}  // namespace OpenGL

namespace TWGame {

// The game's window and its OpenGL context: SDL's start-up, the video mode
// (windowed at the size the settings give, or fullscreen at the desktop's
// size), GLEW and the fixed GL state, and the switches of fullscreen and
// multisampling that the settings ask for while the game runs. Every video
// mode it sets raises the display-changed trigger.
class GameWindow {
public:
    GameWindow();

    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Starts SDL (timer, audio, video and joystick) and SDL_ttf and opens
    // the window; false when any of them fails (getFailure says what).
    bool initVideo();
    bool setVideoMode();
    // GLEW, then the fixed GL state; false when GLEW fails.
    bool initGL();
    void applyGLState();
    // Once a frame: a changed "display.fullscreen" switches the video mode
    // (the GL objects release and recreate what they hold on the way), a
    // changed "display.multisample" the GL state.
    void applyDisplaySettings(OpenGL::GlobalOpenGLManager* openGL);
    // The window was resized to this size.
    void resize(int width, int height);
    // Ends SDL and SDL_ttf when they were started.
    void close();

    // What made initVideo or initGL fail, in a few words for the player;
    // empty while nothing failed.
    const std::string& getFailure() const { return failure; }

private:
    // Records what failed for getFailure; gives false.
    bool fail(const std::string& what);
    void toggleFullscreen(OpenGL::GlobalOpenGLManager* openGL);

    bool sdlStarted;
    bool fullscreenApplied;
    bool multisampleApplied;
    int windowWidth;
    int windowHeight;
    int desktopWidth;
    int desktopHeight;
    std::string failure;

    Setting::SettingHandle fullscreenSetting;
    Setting::SettingHandle multisampleSetting;
};

}  // namespace TWGame
}  // namespace Project
