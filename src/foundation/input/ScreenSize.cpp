/*
 * Asks SDL for the current video surface on every call, with no caching, so the sizes follow the
 * window as it is now; without a surface they are 0.
 */
#include "foundation/input/ScreenSize.h"

#include <SDL_video.h>

namespace Project {
namespace Input {

int screenWidth() {
    const SDL_Surface* surface = SDL_GetVideoSurface();
    return surface ? surface->w : 0;
}

int screenHeight() {
    const SDL_Surface* surface = SDL_GetVideoSurface();
    return surface ? surface->h : 0;
}

double screenAspectRatio() {
    const int height = screenHeight();
    // A zero height would divide by zero, so the ratio falls back to 1.
    if (height <= 0) return 1.0;
    return static_cast<double>(screenWidth()) / static_cast<double>(height);
}

}  // namespace Input
}  // namespace Project
