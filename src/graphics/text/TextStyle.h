#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "graphics/text/Font.h"

struct SDL_Surface;

namespace Project {
namespace Text {

// A font and a style index: what text drawing hands from call to call, the
// key under which rendered texts are shared, and what the formatted text
// keeps a stack of. A plain value.
class TextStyle {
public:
    // The default font (getDefaultFont), normal.
    TextStyle();
    // The default font with the style index.
    explicit TextStyle(int32_t styleIndex);
    TextStyle(const std::shared_ptr<const Font>& font, int32_t styleIndex);

    bool hasFont() const { return static_cast<bool>(font); }
    const std::shared_ptr<const Font>& getFont() const { return font; }
    int32_t getStyleIndex() const { return style; }
    // None without a font; else the font's handle for the style index.
    TTF_Font* getTTFFont() const;
    // The width and height of the text as render draws it, in pixels;
    // (0, 0) without a TTF font or when the measuring fails.
    std::pair<int, int> measure(const std::string& text) const;
    // The text in white on a transparent 32-bit surface, which the caller
    // frees; null without a TTF font, for an empty text or when SDL_ttf
    // fails.
    //
    // Italic without an italic face of its own is the upright text leaned
    // over as a whole: every glyph stays where the font's advances put it.
    // SDL_ttf's own slanted glyphs do not (it places each leaned glyph by
    // the upright one's box, which opens gaps after T, W and the like).
    SDL_Surface* render(const std::string& text) const;
    // Italic drawn by leaning the upright face (see render).
    bool isSlanted() const;

    // The same font object and the same style index.
    bool operator==(const TextStyle& other) const;
    bool operator!=(const TextStyle& other) const;
    // By style index, then a style without font before one with, then by
    // font name. Two distinct fonts of one name are thus equivalent here.
    bool operator<(const TextStyle& other) const;

private:
    // The handle render draws with: the upright one for a slanted style.
    TTF_Font* drawingFont() const;

    std::shared_ptr<const Font> font;
    int32_t style;
};

// The font named by the setting's text, style normal; a style without font
// (which draws nothing) when the setting names no loaded font.
TextStyle settingTextStyle(const std::string& fontSettingKey);

}  // namespace Text
}  // namespace Project
