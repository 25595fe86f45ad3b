#pragma once

// One frame of the real game, drawn with the camera on a chosen point of the
// level (or where the game put it) and read back from the colour buffer, so
// that a test can look at what the level shows at a point, and keep the
// frame as a BMP a reviewer can look at.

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

struct ScreenPixel {
    int r, g, b;
    int brightness() const { return r + g + b; }
};

inline bool isGreen(const ScreenPixel& p) { return p.g > p.r + 60 && p.g > p.b + 60; }
inline bool isRed(const ScreenPixel& p) { return p.r > p.g + 60 && p.r > p.b + 60; }

class GameScreenshot {
public:
    // The camera would follow the player; the frame is drawn looking at
    // center instead.
    GameScreenshot(Project::TWGame::GameLoop& game, const Project::Math::Vector2& center)
        : width(Project::Input::screenWidth()), height(Project::Input::screenHeight()) {
        game.getDisplay()->getCamera()->setCenter(center);
        capture(game);
    }

    // The frame as the game's camera shows it.
    explicit GameScreenshot(Project::TWGame::GameLoop& game)
        : width(Project::Input::screenWidth()), height(Project::Input::screenHeight()) {
        capture(game);
    }

    // The pixel at a point of the level; -1 in each channel off the screen.
    ScreenPixel at(double x, double y) const {
        const int px = static_cast<int>((x - center.x()) / viewWidth * width + width / 2.0);
        const int py = static_cast<int>((y - center.y()) / viewHeight * height + height / 2.0);
        if (px < 0 || py < 0 || px >= width || py >= height) return ScreenPixel{-1, -1, -1};
        const std::size_t i = (static_cast<std::size_t>(py) * width + px) * 3;
        return ScreenPixel{pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    ScreenPixel at(const Project::Math::Vector2& point) const { return at(point.x(), point.y()); }

    // The summed brightness of the pixels within radius world units of a
    // point, sampled every two units.
    long brightnessAbout(const Project::Math::Vector2& point, double radius) const {
        long sum = 0;
        for (double dy = -radius; dy <= radius; dy += 2.0) {
            for (double dx = -radius; dx <= radius; dx += 2.0) sum += at(point.x() + dx, point.y() + dy).brightness();
        }
        return sum;
    }

    long differingPixels(const GameScreenshot& other) const {
        long count = 0;
        for (std::size_t i = 0; i + 2 < pixels.size() && i + 2 < other.pixels.size(); i += 3) {
            count += pixels[i] != other.pixels[i] || pixels[i + 1] != other.pixels[i + 1] ||
                     pixels[i + 2] != other.pixels[i + 2];
        }
        return count;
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

    // Of the pixels that differ from the other frame, how many lie within
    // the box of the level from (minX, minY) to (maxX, maxY).
    long differingPixelsWithin(const GameScreenshot& other, double minX, double minY, double maxX,
                               double maxY) const {
        long count = 0;
        for (int py = 0; py < height; ++py) {
            for (int px = 0; px < width; ++px) {
                const std::size_t i = (static_cast<std::size_t>(py) * width + px) * 3;
                if (i + 2 >= other.pixels.size()) return count;
                if (pixels[i] == other.pixels[i] && pixels[i + 1] == other.pixels[i + 1] &&
                    pixels[i + 2] == other.pixels[i + 2]) {
                    continue;
                }
                const double x = center.x() + (px + 0.5 - width / 2.0) / width * viewWidth;
                const double y = center.y() + (py + 0.5 - height / 2.0) / height * viewHeight;
                count += x >= minX && x <= maxX && y >= minY && y <= maxY;
            }
        }
        return count;
    }

private:
    void capture(Project::TWGame::GameLoop& game) {
        game.render();
        const Project::OpenGL::Camera2D& camera = *game.getDisplay()->getCamera();
        this->center = camera.getCenter();
        viewWidth = camera.getViewWidth();
        viewHeight = camera.getViewHeight();
        pixels.resize(static_cast<std::size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    }

    int width;
    int height;
    Project::Math::Vector2 center;
    double viewWidth = 0.0;
    double viewHeight = 0.0;
    std::vector<unsigned char> pixels;
};
