/*
 * Sets the string texture cache's limit from settings and hands out shared renderings keyed by
 * text and style together.
 */
#include "graphics/texture/GlobalStringTextureManager.h"

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Texture {

// The allocator is declared before the cache, so its address is valid here.
GlobalStringTextureManager::GlobalStringTextureManager() : cache(&allocator) {
    int32_t limit = Setting::findSetting("stringTex.dynamicCacheSize").getNonNegativeIntOr(0);
    cache.setCountLimit(static_cast<uint32_t>(limit));
}

GlobalStringTextureManager::~GlobalStringTextureManager() {}

std::shared_ptr<StringTextureRef> GlobalStringTextureManager::getStringTexture(const std::string& text,
                                                                               const Text::TextStyle& style) {
    // Checked before the cache, so a request that would draw nothing takes no entry and pushes no
    // other out.
    if (text.empty() || !style.hasFont()) return std::shared_ptr<StringTextureRef>();
    StringTextureKey key(text, style);
    // The key doubles as the source the allocator renders from on a miss.
    return cache.get(key, key);
}

}  // namespace Texture
}  // namespace Project
