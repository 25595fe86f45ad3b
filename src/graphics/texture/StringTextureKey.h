#pragma once

#include <string>

#include "graphics/text/TextStyle.h"

namespace Project {
namespace Texture {

// What a rendered text is shared by: the text (bytes) and its style.
struct StringTextureKey {
    // An empty text in the default style.
    StringTextureKey();
    StringTextureKey(const std::string& text, const Text::TextStyle& style);

    // By style (the style's own order), then by the text's bytes.
    bool operator<(const StringTextureKey& other) const;

    std::string text;
    Text::TextStyle style;
};

}  // namespace Texture
}  // namespace Project
