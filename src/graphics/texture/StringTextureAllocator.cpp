/*
 * Creates and frees the rendered texts of the string-texture cache.
 */
#include "graphics/texture/StringTextureAllocator.h"

#include <GL/glew.h>

namespace Project {
namespace Texture {

std::shared_ptr<StringTextureRef> StringTextureAllocator::create(const StringTextureKey& key) {
    OpenGL::TextureParameters parameters(GL_CLAMP, GL_CLAMP, GL_LINEAR, GL_LINEAR, false);
    return std::make_shared<StringTextureRef>(key.text, key.style, parameters);
}

bool StringTextureAllocator::canFree(const std::shared_ptr<StringTextureRef>& value) {
    // The cache's own reference counts one. A count of 1 may be freed; a count of 2 (one other
    // holder) is kept.
    return value.use_count() < 2;
}

}  // namespace Texture
}  // namespace Project
