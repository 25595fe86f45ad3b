#pragma once

#include <string>

#include "graphics/opengl/TextureParameters.h"
#include "graphics/text/TextStyle.h"
#include "graphics/texture/TextureRef.h"

namespace Project {
namespace Texture {

// A text rendered in a style into a GL texture of the text's pixel size:
// opaque white glyphs on transparency, so that the drawing colour tints
// them. The text and style never change; after a context rebuild the text
// is rendered again.
class StringTextureRef : public TextureRef {
public:
    // Renders at once.
    StringTextureRef(const std::string& text, const Text::TextStyle& style,
                     const OpenGL::TextureParameters& parameters);

    // Deletes the texture held, then renders the text again; the size is
    // always taken from the new image. An empty text or a style without font
    // leaves no texture and the size as it was; a text the font cannot
    // render (no glyph with any width, say) leaves no texture and the size
    // 0 x 0, so that it takes no room.
    void load(bool readSize) override;

    const std::string& getText() const { return text; }
    const Text::TextStyle& getStyle() const { return style; }

private:
    std::string text;
    Text::TextStyle style;
};

}  // namespace Texture
}  // namespace Project
