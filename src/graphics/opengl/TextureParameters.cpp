/*
 * Sets sampling state on the currently bound texture: the defaults repeat in both directions,
 * smooth when minifying and keep texels sharp when magnifying, and apply writes all five
 * parameters in one go.
 */
#include "graphics/opengl/TextureParameters.h"

#include <GL/glew.h>

namespace Project {
namespace OpenGL {

TextureParameters::TextureParameters()
    : wrapS(GL_REPEAT), wrapT(GL_REPEAT), minFilter(GL_LINEAR), magFilter(GL_NEAREST), generateMipmaps(false) {}

TextureParameters::TextureParameters(int32_t wrapS, int32_t wrapT, int32_t minFilter, int32_t magFilter,
                                     bool generateMipmaps)
    : wrapS(wrapS), wrapT(wrapT), minFilter(minFilter), magFilter(magFilter), generateMipmaps(generateMipmaps) {}

void TextureParameters::apply(uint32_t target) const {
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrapT);
    int32_t effectiveMinFilter = minFilter;
    // Only this one mipmapped filter is swapped, so the texture stays complete when no mipmaps are
    // built: GL_LINEAR_MIPMAP_LINEAR with generateMipmaps false is sent as GL_LINEAR.
    if (minFilter == GL_LINEAR_MIPMAP_LINEAR && !generateMipmaps) effectiveMinFilter = GL_LINEAR;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, effectiveMinFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(target, GL_GENERATE_MIPMAP, generateMipmaps ? GL_TRUE : GL_FALSE);
}

}  // namespace OpenGL
}  // namespace Project
