/*
 * Turns a sprite's settings into a TexturePack whose layers all share one set of GL parameters,
 * chosen by the sprite's wrap flag.
 */
#include "graphics/texture/SpriteTextureAllocator.h"

#include <GL/glew.h>

#include "graphics/opengl/TextureParameters.h"
#include "graphics/texture/Sprite.h"
#include "graphics/texture/TexturePack.h"

namespace Project {
namespace Texture {

std::shared_ptr<TextureObject> SpriteTextureAllocator::create(const Sprite& sprite) {
    return buildTexturePack(sprite);
}

std::shared_ptr<TextureObject> SpriteTextureAllocator::buildTexturePack(const Sprite& sprite) {
    int32_t wrap = sprite.isWrapRepeat() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    OpenGL::TextureParameters parameters(wrap, wrap, GL_LINEAR, GL_NEAREST, false);
    std::shared_ptr<TexturePack> pack = std::make_shared<TexturePack>();
    // setLayer's result is ignored. A layer whose file is empty or fails to load stays unloaded,
    // and the pack is still returned.
    for (int layer = 0; layer < Sprite::layerCount; ++layer) {
        pack->setLayer(layer, sprite.getLayerFile(layer), parameters);
    }
    if (sprite.isForceWidth()) pack->setForcedWidth(sprite.getWidth());
    if (sprite.isForceHeight()) pack->setForcedHeight(sprite.getHeight());
    return pack;
}

}  // namespace Texture
}  // namespace Project
