#include "graphics/texture/StringTextureRef.h"

#include <GL/glew.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include "graphics/opengl/ImageLoading.h"

namespace Project {
namespace Texture {

namespace {

// Channel masks of 32-bit pixels whose bytes lie in memory as R, G, B, A:
// the layout the upload expects.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
const Uint32 byteOrderRed = 0xff000000, byteOrderGreen = 0x00ff0000, byteOrderBlue = 0x0000ff00,
             byteOrderAlpha = 0x000000ff;
#else
const Uint32 byteOrderRed = 0x000000ff, byteOrderGreen = 0x0000ff00, byteOrderBlue = 0x00ff0000,
             byteOrderAlpha = 0xff000000;
#endif

// SDL_ttf hands out its blended text in its own channel order; the copy
// keeps every pixel's alpha. Takes ownership of the image; null when the
// copy cannot be made.
SDL_Surface* toUploadLayout(SDL_Surface* image) {
    const SDL_PixelFormat* format = image->format;
    if (format->BytesPerPixel == 4 && format->Rmask == byteOrderRed && format->Gmask == byteOrderGreen &&
        format->Bmask == byteOrderBlue && format->Amask == byteOrderAlpha) {
        return image;
    }
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, image->w, image->h, 32, byteOrderRed, byteOrderGreen,
                                             byteOrderBlue, byteOrderAlpha);
    if (copy) {
        SDL_FillRect(copy, nullptr, 0);
        // Without blending the alpha channel is copied as it is.
        SDL_SetAlpha(image, 0, SDL_ALPHA_OPAQUE);
        if (SDL_BlitSurface(image, nullptr, copy, nullptr) != 0) {
            SDL_FreeSurface(copy);
            copy = nullptr;
        }
    }
    SDL_FreeSurface(image);
    return copy;
}

}  // namespace

StringTextureRef::StringTextureRef(const std::string& text, const Text::TextStyle& style,
                                   const OpenGL::TextureParameters& parameters)
    : TextureRef(parameters), text(text), style(style) {
    load(true);
}

void StringTextureRef::load(bool) {
    deleteTexture();
    TTF_Font* font = style.getTTFFont();
    if (text.empty() || !font) return;

    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);

    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* image = TTF_RenderText_Blended(font, text.c_str(), white);
    if (image) image = toUploadLayout(image);
    if (!image) {
        width = 0;
        height = 0;
        return;
    }
    width = image->w;
    height = image->h;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    parameters.apply(GL_TEXTURE_2D);
    OpenGL::uploadSurface(image, GL_TEXTURE_2D);
    textureName = name;

    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    SDL_FreeSurface(image);
}

}  // namespace Texture
}  // namespace Project
