// Shared by the benchmark programs that draw (one program per source file,
// so header only): the window with its GL context that Mesa draws into.
#pragma once

#include <GL/glew.h>
#include <SDL.h>

#include <cstdlib>

namespace Project {
namespace Bench {

// An SDL window of the size with a double-buffered GL context, on an X
// display reached through SDL's x11 driver (without a display SDL 1.2 would
// fall back to a text-mode driver). False, with SDL shut down again, when
// there is no display or no context.
inline bool openBenchWindow(int width, int height) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    setenv("SDL_VIDEODRIVER", "x11", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!SDL_SetVideoMode(width, height, 0, SDL_OPENGL) || glewInit() != GLEW_OK) {
        SDL_Quit();
        return false;
    }
    return true;
}

}  // namespace Bench
}  // namespace Project
