/*
 * Orders cache keys so that a sorted container can find a rendered text by style and text.
 */
#include "graphics/texture/StringTextureKey.h"

namespace Project {
namespace Texture {

StringTextureKey::StringTextureKey() {}

StringTextureKey::StringTextureKey(const std::string& text, const Text::TextStyle& style)
    : text(text), style(style) {}

bool StringTextureKey::operator<(const StringTextureKey& other) const {
    if (style < other.style) return true;
    if (other.style < style) return false;
    // Reached only for equivalent styles. The string's byte order puts "B" before "a".
    return text < other.text;
}

}  // namespace Texture
}  // namespace Project
