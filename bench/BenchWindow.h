// Shared by the benchmark programs that draw (one program per source file,
// so header only): the window with its GL context that Mesa draws into.
#pragma once

#include <GL/glew.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
    // As the game asks for its window.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    if (!SDL_SetVideoMode(width, height, 0, SDL_OPENGL) || glewInit() != GLEW_OK) {
        SDL_Quit();
        return false;
    }
    return true;
}

// Takes "--dump=<file>" out of the arguments (before the benchmark library
// sees them); empty when it is not there. A program given it draws a fixed
// number of frames and writes the picture instead of measuring, so that two
// builds can be shown to draw the same.
inline std::string takeDumpArgument(int& argc, char** argv) {
    const char* const prefix = "--dump=";
    std::string path;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
            path = argv[i] + std::strlen(prefix);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return path;
}

// The window's pixels as a binary PPM, top row first; false when the file
// cannot be written.
inline bool writeWindowPixels(const std::string& path, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    bool written = true;
    for (int row = height - 1; row >= 0; --row) {
        const size_t rowBytes = static_cast<size_t>(width) * 3;
        written = written && std::fwrite(pixels.data() + row * rowBytes, 1, rowBytes, file) == rowBytes;
    }
    return std::fclose(file) == 0 && written;
}

}  // namespace Bench
}  // namespace Project
