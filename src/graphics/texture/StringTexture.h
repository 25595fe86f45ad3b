#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/text/TextStyle.h"
#include "graphics/texture/ModularTexture.h"
#include "graphics/texture/StringTextureRef.h"

namespace Project {
namespace Texture {

// A text in a style as drawing code holds it: a modular texture over a
// rendered text, shared through the string-texture cache while the cache
// exists. Changing the text or the style swaps the rendered text; setting
// what is already shown renders nothing.
//
// Invariant: the reference is never empty.
class StringTexture : public ModularTexture {
public:
    // An empty text in the default style.
    StringTexture();
    StringTexture(const std::string& text, const Text::TextStyle& style);
    // Shares the other's rendered text.
    StringTexture(const StringTexture& other);

    // The cache's shared rendering of (text, style); when the cache gives
    // none (no cache, an empty text, a style without font) a rendering of
    // its own with the default texture parameters.
    void setup(const std::string& text, const Text::TextStyle& style);

    const std::string& getText() const { return reference->getText(); }
    const Text::TextStyle& getStyle() const { return reference->getStyle(); }
    // Each sets up again only when something changes.
    void setText(const std::string& text);
    void setStyle(const Text::TextStyle& style);
    void setTextAndStyle(const std::string& text, const Text::TextStyle& style);

    const std::shared_ptr<StringTextureRef>& getReference() const { return reference; }

    // The rendering has a GL texture.
    bool isLoaded() const override;
    // Binds the rendering's texture name, 0 included; true when it is not 0.
    bool bind(uint32_t target) override;
    // The rendered text's pixel size.
    double getNaturalWidth() const override;
    double getNaturalHeight() const override;

private:
    std::shared_ptr<StringTextureRef> reference;
};

}  // namespace Texture
}  // namespace Project
