/*
 * Turns image files into GL textures through SDL. A file is decoded with SDL_image, converted when
 * needed to a surface holding red, green, blue (and alpha) bytes in memory order, blended with its
 * optional overlay file, then uploaded one row at a time into a newly generated texture.
 * toUploadLayout takes the surface it is given, so callers must use only its return value. The
 * masks are chosen per byte order, so the same memory layout matches on either endianness.
 */
#include "graphics/opengl/ImageLoading.h"

#include <GL/glew.h>
#include <SDL.h>
#include <SDL_image.h>

#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"
#include "graphics/opengl/GLFunctions.h"

namespace Project {
namespace OpenGL {

namespace {

// Channel masks of 32-bit pixels whose bytes lie in memory as R, G, B, A.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
const Uint32 byteOrderRed = 0xff000000, byteOrderGreen = 0x00ff0000, byteOrderBlue = 0x0000ff00,
             byteOrderAlpha = 0x000000ff;
// Read as a number, a 24-bit pixel has its first byte highest on big-endian machines, so red takes
// the top byte there.
const Uint32 byteOrderRed24 = 0xff0000, byteOrderBlue24 = 0x0000ff;
#else
const Uint32 byteOrderRed = 0x000000ff, byteOrderGreen = 0x0000ff00, byteOrderBlue = 0x00ff0000,
             byteOrderAlpha = 0xff000000;
const Uint32 byteOrderRed24 = 0x0000ff, byteOrderBlue24 = 0xff0000;
#endif
// Green is the middle byte in both byte orders, so one mask serves both.
const Uint32 byteOrderGreen24 = 0x00ff00;

bool isByteOrderRGB(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 3 && format->Rmask == byteOrderRed24 && format->Gmask == byteOrderGreen24 &&
           format->Bmask == byteOrderBlue24;
}

bool isByteOrderRGBA(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rmask == byteOrderRed && format->Gmask == byteOrderGreen &&
           format->Bmask == byteOrderBlue && format->Amask == byteOrderAlpha;
}


// Blends the overlay file, when it exists, over the image at its top-left
// corner with the overlay's own alpha.
void blendOverlay(SDL_Surface* image, const std::string& path) {
    std::string overlayPath = overlayPathFor(path);
    // A missing overlay is the usual case and simply leaves the image as it is.
    if (!Misc::isReadableFile(overlayPath)) return;
    SDL_Surface* overlay = IMG_Load(overlayPath.c_str());
    if (!overlay) return;
    // Turning on source alpha makes the blit blend using the overlay's alpha instead of copying it
    // over.
    SDL_SetAlpha(overlay, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
    // Null rectangles blit the whole overlay at the image's top-left corner, clipped to the
    // image's bounds.
    SDL_BlitSurface(overlay, nullptr, image, nullptr);
    SDL_FreeSurface(overlay);
}

}  // namespace

SDL_Surface* toUploadLayout(SDL_Surface* image) {
    const SDL_PixelFormat* format = image->format;
    bool keyed = (image->flags & SDL_SRCCOLORKEY) != 0;
    // Suitable images are returned as they are. Palettes and colour keys always force a copy. For
    // example, a little-endian 24-bit image with Rmask 0xff0000 is BGR and gets copied.
    if (!format->palette && !keyed && (isByteOrderRGB(format) || isByteOrderRGBA(format))) return image;

    // Each mask selects one byte in R, G, B, A memory order, so the copy satisfies
    // isByteOrderRGBA.
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, image->w, image->h, 32, byteOrderRed, byteOrderGreen,
                                             byteOrderBlue, byteOrderAlpha);
    if (copy) {
        // The copy starts as transparent black, so pixels the blit skips (colour-keyed ones) stay
        // transparent.
        SDL_FillRect(copy, nullptr, 0);
        // Without blending an alpha channel is copied as it is, and pixels of
        // an image without one arrive opaque.
        SDL_SetAlpha(image, 0, SDL_ALPHA_OPAQUE);
        if (SDL_BlitSurface(image, nullptr, copy, nullptr) != 0) {
            SDL_FreeSurface(copy);
            copy = nullptr;
        }
    }
    // The original is freed on every path; when the copy failed, the caller gets null.
    SDL_FreeSurface(image);
    return copy;
}

void uploadSurface(SDL_Surface* image, uint32_t target) {
    if (!image) return;
    // Only surfaces that need locking are locked, and only a lock that succeeded is undone at the
    // end.
    bool locked = SDL_MUSTLOCK(image) && SDL_LockSurface(image) == 0;
    // Bytes per pixel pick the GL format: for example, 3 gives GL_RGB and 4 gives GL_RGBA.
    GLenum format = glFormatForBytesPerPixel(image->format->BytesPerPixel);
    // Null data allocates the full-size texture once; the loop below fills its rows.
    glTexImage2D(target, 0, format, image->w, image->h, 0, format, GL_UNSIGNED_BYTE, nullptr);
    // One row per call: rows are read at the image's pitch, whatever padding
    // the decoder put after them, and land bottom-up.
    GLint oldAlignment = 4;
    // The caller's alignment is saved and restored afterwards. An alignment of 1 lets rows of any
    // width and byte count be read without padding assumptions.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &oldAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Uint8* pixels = static_cast<const Uint8*>(image->pixels);
    for (int row = 0; row < image->h; ++row) {
        // Image row 0, the top row, goes to texture row h - 1. For example, with h = 4, rows 0 to
        // 3 land at 3 to 0.
        glTexSubImage2D(target, 0, 0, image->h - 1 - row, image->w, 1, format, GL_UNSIGNED_BYTE,
                        pixels + static_cast<size_t>(row) * image->pitch);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlignment);
    if (locked) SDL_UnlockSurface(image);
}

std::string overlayPathFor(const std::string& path) {
    std::string::size_type nameStart = 0;
    for (std::string::size_type i = 0; i < path.size(); ++i) {
        // Only the last path component may hold the extension, so a dot in a directory name is
        // ignored.
        if (Misc::isPathSeparator(path[i])) nameStart = i + 1;
    }
    std::string::size_type dot = path.rfind('.');
    // For example, a.b/wall has its last dot before the file name, and .hidden has its dot at
    // nameStart; both give an empty string.
    if (dot == std::string::npos || dot <= nameStart) return std::string();
    // For example, assets/wall.png becomes assets/wall_za.png.
    return path.substr(0, dot) + "_za" + path.substr(dot);
}

uint32_t loadImageTexture(const std::string& path, int32_t* width, int32_t* height,
                          const TextureParameters& parameters) {
    GLint previous = 0;
    // Read before anything is bound, so the caller's binding can be restored after the upload.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);

    // Checked before decoding, so a missing file returns 0 without generating a texture name.
    if (!Misc::isReadableFile(path)) return 0;
    SDL_Surface* image = IMG_Load(path.c_str());
    if (!image) return 0;
    // toUploadLayout consumes the decoded surface; from here on only its result may be used or
    // freed.
    image = toUploadLayout(image);
    if (!image) return 0;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    parameters.apply(GL_TEXTURE_2D);
    // The overlay is blended after conversion, so it lands on the surface that is actually
    // uploaded.
    blendOverlay(image, path);
    uploadSurface(image, GL_TEXTURE_2D);
    if (width) *width = image->w;
    if (height) *height = image->h;
    SDL_FreeSurface(image);
    // Restores the caller's binding.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return name;
}

}  // namespace OpenGL
}  // namespace Project
