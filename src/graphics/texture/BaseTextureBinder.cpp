/*
 * Default binding on the active texture unit. The sprite paths narrow a weak or raw sprite down to
 * its texture and end in bindTexture, so an override of bindTexture covers all of them.
 */
#include "graphics/texture/BaseTextureBinder.h"

#include <GL/glew.h>

#include "graphics/texture/Sprite.h"

namespace Project {
namespace Texture {

BaseTextureBinder::~BaseTextureBinder() {}

void BaseTextureBinder::unbind() { glBindTexture(GL_TEXTURE_2D, 0); }

bool BaseTextureBinder::bindSpriteWeak(const std::weak_ptr<const Sprite>& sprite) {
    // Holding the sprite for the call keeps it alive while its texture is fetched; an expired
    // sprite gives null and so false.
    std::shared_ptr<const Sprite> live = sprite.lock();
    return bindSprite(live.get());
}

bool BaseTextureBinder::bindSprite(const Sprite* sprite) {
    if (!sprite) return false;
    std::shared_ptr<TextureObject> texture = sprite->getTexture();
    return texture ? bindTexture(*texture) : false;
}

bool BaseTextureBinder::bindTexture(TextureObject& texture) {
    texture.bind(GL_TEXTURE_2D);
    return true;
}

}  // namespace Texture
}  // namespace Project
