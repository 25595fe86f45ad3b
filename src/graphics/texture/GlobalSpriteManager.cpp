/*
 * Builds the dynamic sprite cache around its own allocator and serves texture packs from it;
 * static sprites never touch the cache.
 */
#include "graphics/texture/GlobalSpriteManager.h"

#include "foundation/setting/SettingManager.h"
#include "graphics/texture/Sprite.h"

namespace Project {
namespace Texture {

// The allocator member is declared before the cache, so it already exists when the cache stores
// its address.
GlobalSpriteManager::GlobalSpriteManager() : cache(&allocator) {
    int32_t limit = Setting::findSetting("sprite.dynamicCacheSize").getNonNegativeIntOr(0);
    cache.setCountLimit(static_cast<uint32_t>(limit));
}

GlobalSpriteManager::~GlobalSpriteManager() {}

std::shared_ptr<TextureObject> GlobalSpriteManager::getSpriteTexture(const Sprite& sprite) {
    // Keyed by name only: two Sprite objects with one name share one pack, built from whichever
    // was asked for first.
    return cache.get(sprite.getName(), sprite);
}

void GlobalSpriteManager::loadStaticTexture(Sprite& sprite) {
    if (sprite.isDynamicLoad()) return;
    sprite.setTexture(SpriteTextureAllocator::buildTexturePack(sprite));
}

}  // namespace Texture
}  // namespace Project
