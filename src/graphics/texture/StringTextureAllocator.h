#pragma once

#include <memory>

#include "graphics/texture/DynamicCacheAllocator.h"
#include "graphics/texture/StringTextureKey.h"
#include "graphics/texture/StringTextureRef.h"

namespace Project {
namespace Texture {

// Renders the texts of the string-texture cache. A rendered text is dropped
// only while nothing but the cache holds it, so a text on screen is never
// rendered twice.
class StringTextureAllocator
    : public Resource::DynamicCacheAllocator<StringTextureKey, std::shared_ptr<StringTextureRef>> {
public:
    // Clamped (GL_CLAMP) and linearly filtered both ways, without mipmaps,
    // so that scaled text stays smooth and its edges do not wrap around.
    std::shared_ptr<StringTextureRef> create(const StringTextureKey& key) override;
    bool canFree(const std::shared_ptr<StringTextureRef>& value) override;
};

}  // namespace Texture
}  // namespace Project
