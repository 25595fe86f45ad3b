#pragma once

// The game's own screenshots (F3), saved as files, as a gl test reads them: asking the
// running game for one, and the pixels of a saved one at world points,
// through the camera that was current when it was taken.

#include <SDL.h>

#include <string>

#include "foundation/math/Vector2.h"
#include "graphics/opengl/Camera2D.h"

// Queues the F3 press the game answers with a screenshot in its next frame.
inline void requestGameScreenshot() {
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F3;
    SDL_PushEvent(&event);
}

// A saved screenshot as 32-bit pixels, top row first.
class SavedScreenshot {
public:
    explicit SavedScreenshot(const std::string& path) : surface(nullptr) {
        SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
        if (!loaded) return;
        surface = SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0xFF, 0xFF00, 0xFF0000, 0);
        SDL_BlitSurface(loaded, nullptr, surface, nullptr);
        SDL_FreeSurface(loaded);
    }
    ~SavedScreenshot() {
        if (surface) SDL_FreeSurface(surface);
    }
    SavedScreenshot(const SavedScreenshot&) = delete;
    SavedScreenshot& operator=(const SavedScreenshot&) = delete;

    bool loaded() const { return surface != nullptr; }
    int width() const { return surface->w; }
    int height() const { return surface->h; }
    // Red, green and blue of the pixel showing the world point.
    void rgb(const Project::OpenGL::Camera2D& camera, const Project::Math::Vector2& point, int out[3]) const {
        const Project::Math::Vector2 fraction = camera.worldToView(point);
        rgbAt(static_cast<int>(fraction.x() * width()), static_cast<int>((1.0 - fraction.y()) * height()), out);
    }
    // Red + green + blue of the pixel showing the world point.
    int brightness(const Project::OpenGL::Camera2D& camera, const Project::Math::Vector2& point) const {
        int c[3];
        rgb(camera, point, c);
        return c[0] + c[1] + c[2];
    }
    // Red + green + blue of the pixel in column x, row y from the top.
    int sum(int x, int y) const {
        int c[3];
        rgbAt(x, y, c);
        return c[0] + c[1] + c[2];
    }

private:
    // Black outside the picture, so a point off the view reads as dark.
    void rgbAt(int x, int y, int out[3]) const {
        if (x < 0 || y < 0 || x >= width() || y >= height()) {
            out[0] = out[1] = out[2] = 0;
            return;
        }
        const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        out[0] = pixel & 0xFF;
        out[1] = (pixel >> 8) & 0xFF;
        out[2] = (pixel >> 16) & 0xFF;
    }

    SDL_Surface* surface;
};
