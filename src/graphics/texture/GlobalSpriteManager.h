#pragma once

#include <memory>
#include <string>

#include "foundation/misc/Singleton.h"
#include "graphics/texture/DynamicCache.h"
#include "graphics/texture/SpriteTextureAllocator.h"
#include "graphics/texture/TextureObject.h"

namespace Project {
namespace Texture {

class Sprite;

// Keeps the texture packs of dynamically loaded sprites, by sprite name, in
// a least-recently-used cache of at most "sprite.dynamicCacheSize" entries
// (read once; 0, negative or absent means no limit). A sprite being drawn
// can lose its cached pack; its users keep the pack they hold and the next
// request loads it again. The application owns and registers it.
class GlobalSpriteManager : public Misc::Singleton<GlobalSpriteManager> {
public:
    typedef Resource::DynamicCache<std::string, std::shared_ptr<TextureObject>, Sprite> Cache;

    GlobalSpriteManager();
    ~GlobalSpriteManager() override;

    GlobalSpriteManager(const GlobalSpriteManager&) = delete;
    GlobalSpriteManager& operator=(const GlobalSpriteManager&) = delete;

    // The cached pack of the sprite's name, or the sprite's images loaded
    // into a new one.
    std::shared_ptr<TextureObject> getSpriteTexture(const Sprite& sprite);
    // For a sprite that does not load dynamically: builds its pack now and
    // makes it the sprite's own texture. Needs no manager.
    static void loadStaticTexture(Sprite& sprite);

    const Cache& getCache() const { return cache; }
    Cache& getCache() { return cache; }

private:
    SpriteTextureAllocator allocator;
    Cache cache;
};

}  // namespace Texture
}  // namespace Project
