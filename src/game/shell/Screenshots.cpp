/*
 * Saves the current window as a BMP image under the first free number in the user's screenshot
 * directory. saveScreenshot picks the file name, and writeScreenshot captures either the SDL
 * surface or, for an OpenGL window, the colour buffer. The image is written to a temporary file
 * and renamed into place only after a successful write, so a failed write never leaves a partial
 * image under a numbered name.
 */
#include "game/shell/Screenshots.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "foundation/misc/TextHelpers.h"
#include "game/shell/UserFiles.h"

namespace Project {
namespace TWGame {

namespace {

// Screenshots are numbered 0 to 999.
const int screenshotLimit = 1000;

}  // namespace

bool Screenshots::saveScreenshot(const UserFiles& files) {
    const std::string& directory = files.getScreenshotDirectory();
    if (!files.canWriteUserFiles() || directory.empty()) return false;
    // A directory that cannot be made fails the write below.
    std::error_code madeError;
    std::filesystem::create_directories(directory, madeError);
    // Names are tried from 0.bmp upward. With 0.bmp and 1.bmp present, the shot goes to 2.bmp;
    // once all 1000 names are taken, nothing is written.
    for (int n = 0; n < screenshotLimit; ++n) {
        std::string path = Misc::joinPath(directory, std::to_string(n) + ".bmp");
        std::error_code error;
        bool taken = std::filesystem::exists(path, error);
        // A name whose state cannot be read is not overwritten.
        if (error || taken) continue;
        // Only the first free name is tried; a failed write does not move on to the next number.
        return writeScreenshot(path);
    }
    return false;
}

bool Screenshots::writeScreenshot(const std::string& path) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    if (!screen) return false;
    const std::string temporary = path + ".tmp";
    bool written = false;
    if (!(screen->flags & SDL_OPENGL)) {
        written = SDL_SaveBMP(screen, temporary.c_str()) == 0;
    } else {
        const int width = screen->w;
        const int height = screen->h;
        SDL_Surface* image =
            SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
        if (!image) return false;
        // Three bytes per pixel: an 800x600 window needs 1,440,000 bytes.
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
        // Rows are packed with no padding, so each one is exactly width*3 bytes, as the offsets
        // below assume; the default alignment of 4 would pad an 801-pixel row from 2403 to 2404
        // bytes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        SDL_LockSurface(image);
        // GL's first row is the bottom one; the image's first row is the top.
        for (int row = 0; row < height; ++row) {
            // For a height of 600, image row 0 takes GL row 599.
            const unsigned char* source = pixels.data() + static_cast<size_t>(height - 1 - row) * width * 3;
            // The surface pitch can exceed width*3, so target rows are stepped by pitch.
            unsigned char* target = static_cast<unsigned char*>(image->pixels) + static_cast<size_t>(row) * image->pitch;
            std::copy(source, source + width * 3, target);
        }
        SDL_UnlockSurface(image);
        SDL_RWops* file = SDL_RWFromFile(temporary.c_str(), "wb");
        // Passing 1 makes SDL close the file after writing, whether or not the write succeeded.
        if (file) written = SDL_SaveBMP_RW(image, file, 1) == 0;
        SDL_FreeSurface(image);
    }
    std::error_code error;
    if (written) {
        std::filesystem::rename(temporary, path, error);
        if (!error) return true;
    }
    // A failed write or rename removes the temporary file; any error from this removal is ignored.
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace TWGame
}  // namespace Project
