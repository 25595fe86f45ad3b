#pragma once

// Turning decoded images into GL textures: the upload of an SDL surface and
// the loading of an image file (with its optional overlay) into a new
// texture name.

#include <cstdint>
#include <string>

#include "graphics/opengl/TextureParameters.h"

struct SDL_Surface;

namespace Project {
namespace OpenGL {

// Allocates the texture bound to target at the image's exact size (no
// power-of-two padding) and uploads it row by row, flipped so that the
// image's top row ends at texture coordinate t = 1. The image must hold
// red, green, blue (and alpha) bytes in memory order, 1, 3 or 4 bytes per
// pixel; each row is read at the image's own pitch.
void uploadSurface(SDL_Surface* image, uint32_t target);

// Decoders and SDL_ttf hand out whatever layout they like (BGR bitmaps,
// palettes, colour keys, ARGB text). Returns an image that uploadSurface
// takes: the image itself when it already holds red, green, blue (and
// alpha) bytes in memory order, else a 32-bit RGBA copy (a colour key
// becomes transparent). Takes ownership of the image; null when the copy
// cannot be made.
SDL_Surface* toUploadLayout(SDL_Surface* image);

// The overlay file that goes with an image: "_za" before the extension of
// the file name (wall.png -> wall_za.png). Empty when the file name has no
// extension, or its only '.' is its first character.
std::string overlayPathFor(const std::string& path);

// Decodes the image file (SDL_image), blends its overlay over it when the
// overlay file exists, and uploads the result into a new texture with the
// given parameters. The texture bound to GL_TEXTURE_2D before the call is
// bound again afterwards. Returns the texture name, or 0 (nothing created)
// when the file cannot be decoded. width and height, when given, receive
// the image size in pixels on success and are untouched otherwise.
uint32_t loadImageTexture(const std::string& path, int32_t* width, int32_t* height,
                          const TextureParameters& parameters);

}  // namespace OpenGL
}  // namespace Project
