#pragma once

// The size of the window's current video surface (SDL_GetVideoSurface).
// Without a window the sizes are 0 and the aspect ratio 1.

namespace Project {
namespace Input {

int screenWidth();
int screenHeight();
// Width divided by height.
double screenAspectRatio();

}  // namespace Input
}  // namespace Project
