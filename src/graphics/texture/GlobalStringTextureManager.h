#pragma once

#include <memory>
#include <string>

#include "foundation/misc/Singleton.h"
#include "graphics/text/TextStyle.h"
#include "graphics/texture/DynamicCache.h"
#include "graphics/texture/StringTextureAllocator.h"
#include "graphics/texture/StringTextureKey.h"
#include "graphics/texture/StringTextureRef.h"

namespace Project {
namespace Texture {

// Shares rendered texts between everything that shows the same text in the
// same style, in a least-recently-used cache of at most
// "stringTex.dynamicCacheSize" entries (read once; 0, negative or absent
// means no limit). Texts still shown are kept even beyond the limit. The
// application owns and registers it.
class GlobalStringTextureManager : public Misc::Singleton<GlobalStringTextureManager> {
public:
    typedef Resource::DynamicCache<StringTextureKey, std::shared_ptr<StringTextureRef>> Cache;

    GlobalStringTextureManager();
    ~GlobalStringTextureManager() override;

    GlobalStringTextureManager(const GlobalStringTextureManager&) = delete;
    GlobalStringTextureManager& operator=(const GlobalStringTextureManager&) = delete;

    // The shared rendering of the text in the style; none (and nothing
    // cached) for an empty text or a style without font.
    std::shared_ptr<StringTextureRef> getStringTexture(const std::string& text, const Text::TextStyle& style);

    const Cache& getCache() const { return cache; }
    Cache& getCache() { return cache; }

private:
    StringTextureAllocator allocator;
    Cache cache;
};

}  // namespace Texture
}  // namespace Project
