#pragma once

#include <cstdint>

namespace Project {
namespace OpenGL {

// How a texture is sampled: wrap modes, filters and whether GL builds
// mipmaps for it. Every texture of the game starts from the default; the
// caches and the lighting passes change single fields.
struct TextureParameters {
    // GL_REPEAT, GL_REPEAT, GL_LINEAR (minifying), GL_NEAREST (magnifying),
    // no mipmaps.
    TextureParameters();
    TextureParameters(int32_t wrapS, int32_t wrapT, int32_t minFilter, int32_t magFilter,
                      bool generateMipmaps);

    // Sets the five values on the texture bound to target (GL_TEXTURE_2D).
    // A mipmapped minifying filter without mipmaps would leave the texture
    // incomplete (it samples black), so GL_LINEAR stands in for
    // GL_LINEAR_MIPMAP_LINEAR then.
    void apply(uint32_t target) const;

    int32_t wrapS;
    int32_t wrapT;
    int32_t minFilter;
    int32_t magFilter;
    bool generateMipmaps;
};

}  // namespace OpenGL
}  // namespace Project
