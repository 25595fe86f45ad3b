#pragma once

#include <memory>
#include <string>

#include "graphics/texture/DynamicCacheAllocator.h"
#include "graphics/texture/TextureObject.h"

namespace Project {
namespace Texture {

class Sprite;

// Builds the texture pack of a dynamically loaded sprite for the sprite
// cache. Any cached pack may be dropped: its users keep what they hold and
// the next request builds it again.
class SpriteTextureAllocator
    : public Resource::DynamicCacheAllocator<std::string, std::shared_ptr<TextureObject>, Sprite> {
public:
    std::shared_ptr<TextureObject> create(const Sprite& sprite) override;

    // The sprite's images in a new texture pack: wrapped by repetition when
    // the sprite repeats, else clamped to the edge; linear minifying,
    // nearest magnifying, no mipmaps; forced to the sprite's width and
    // height where the sprite forces them.
    static std::shared_ptr<TextureObject> buildTexturePack(const Sprite& sprite);
};

}  // namespace Texture
}  // namespace Project
