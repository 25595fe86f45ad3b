#include "graphics/texture/BaseTextureBinder.h"

#include <GL/glew.h>

namespace Project {
namespace Texture {

BaseTextureBinder::~BaseTextureBinder() {}

void BaseTextureBinder::unbind() { glBindTexture(GL_TEXTURE_2D, 0); }

bool BaseTextureBinder::bindTexture(TextureObject& texture) {
    texture.bind(GL_TEXTURE_2D);
    return true;
}

}  // namespace Texture
}  // namespace Project
