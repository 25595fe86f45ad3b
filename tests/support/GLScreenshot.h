#pragma once

// One frame of the running game, drawn and read back from the colour
// buffer, with the camera where the game put it: pixels at level points,
// brightness about them, and a BMP a reviewer can look at.

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/input/ScreenSize.h"
#include "foundation/math/Vector2.h"
#include "game/play/GameDisplay.h"
#include "game/play/GameLoop.h"
#include "graphics/opengl/Camera2D.h"

struct GLPixel {
    int r, g, b;
    int brightness() const { return r + g + b; }
};

class GLScreenshot {
public:
    explicit GLScreenshot(Project::TWGame::GameLoop& game)
        : width(Project::Input::screenWidth()), height(Project::Input::screenHeight()) {
        game.render();
        const Project::OpenGL::Camera2D& camera = *game.getDisplay()->getCamera();
        center = camera.getCenter();
        viewWidth = camera.getViewWidth();
        viewHeight = camera.getViewHeight();
        pixels.resize(static_cast<std::size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    }

    // The pixel at a point of the level; (-1, -1, -1) outside the view.
    GLPixel at(const Project::Math::Vector2& point) const {
        const int px = static_cast<int>((point.x() - center.x()) / viewWidth * width + width / 2.0);
        const int py = static_cast<int>((point.y() - center.y()) / viewHeight * height + height / 2.0);
        if (px < 0 || py < 0 || px >= width || py >= height) return GLPixel{-1, -1, -1};
        const std::size_t i = (static_cast<std::size_t>(py) * width + px) * 3;
        return GLPixel{pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // The summed brightness of the pixels within radius world units of a
    // point, sampled every two units.
    long brightnessAbout(const Project::Math::Vector2& point, double radius) const {
        long sum = 0;
        for (double dy = -radius; dy <= radius; dy += 2.0) {
            for (double dx = -radius; dx <= radius; dx += 2.0) {
                sum += at(point + Project::Math::Vector2(dx, dy)).brightness();
            }
        }
        return sum;
    }

    // Written as a BMP, rows flipped to SDL's top-down order.
    void save(const std::string& path) const {
        SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 24, 0xFF, 0xFF00, 0xFF0000, 0);
        if (!surface) return;
        SDL_LockSurface(surface);
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = pixels.data() + static_cast<std::size_t>(height - 1 - y) * width * 3;
            std::copy(row, row + width * 3, static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
        }
        SDL_UnlockSurface(surface);
        SDL_SaveBMP(surface, path.c_str());
        SDL_FreeSurface(surface);
    }

private:
    int width;
    int height;
    Project::Math::Vector2 center;
    double viewWidth = 0.0;
    double viewHeight = 0.0;
    std::vector<unsigned char> pixels;
};
