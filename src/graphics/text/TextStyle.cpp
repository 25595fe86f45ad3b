#include "graphics/text/TextStyle.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Text {

namespace {

// How far italic leans: the horizontal shift per pixel of height, SDL_ttf's
// own slant.
const double italicSlant = 0.207;

// The width a text of this height gains by leaning: its top row moves right
// by this much.
int slantOverhang(int height) { return height > 0 ? static_cast<int>(std::ceil(italicSlant * height)) : 0; }

// The upright surface leaned over about its bottom edge: each row moves
// right by the slant times its height above the bottom, spread over two
// pixels by its fraction. The new surface is wider by the overhang; the
// pixel format (32 bits, as SDL_ttf renders blended text) is kept.
SDL_Surface* leanOver(SDL_Surface* upright) {
    const SDL_PixelFormat* format = upright->format;
    if (format->BytesPerPixel != 4) return nullptr;
    const int width = upright->w;
    const int height = upright->h;
    SDL_Surface* leaned = SDL_CreateRGBSurface(SDL_SWSURFACE, width + slantOverhang(height), height, 32,
                                               format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (!leaned) return nullptr;
    if (SDL_MUSTLOCK(upright)) SDL_LockSurface(upright);
    for (int row = 0; row < height; ++row) {
        const double shift = italicSlant * (height - row - 0.5);
        const int whole = static_cast<int>(std::floor(shift));
        const double part = shift - whole;
        const uint8_t* source = static_cast<const uint8_t*>(upright->pixels) + row * upright->pitch;
        uint8_t* target = static_cast<uint8_t*>(leaned->pixels) + row * leaned->pitch;
        std::memset(target, 0, static_cast<size_t>(leaned->w) * 4);
        // Each target byte mixes the source pixel whole columns to its left
        // and the one beside that, by the fraction.
        for (int x = 0; x < leaned->w; ++x) {
            const int near = x - whole;
            const int far = near - 1;
            for (int byte = 0; byte < 4; ++byte) {
                const double a = near >= 0 && near < width ? source[near * 4 + byte] : 0.0;
                const double b = far >= 0 && far < width ? source[far * 4 + byte] : 0.0;
                target[x * 4 + byte] = static_cast<uint8_t>(std::lround(a * (1.0 - part) + b * part));
            }
        }
    }
    if (SDL_MUSTLOCK(upright)) SDL_UnlockSurface(upright);
    return leaned;
}

}  // namespace

TextStyle::TextStyle() : font(getDefaultFont()), style(normalStyle) {}

TextStyle::TextStyle(int32_t styleIndex) : font(getDefaultFont()), style(styleIndex) {}

TextStyle::TextStyle(const std::shared_ptr<const Font>& font, int32_t styleIndex) : font(font), style(styleIndex) {}

TTF_Font* TextStyle::getTTFFont() const { return font ? font->getTTFFont(style) : nullptr; }

bool TextStyle::isSlanted() const {
    return font && (style == italicStyle || style == boldItalicStyle) && !font->hasFace(style);
}

TTF_Font* TextStyle::drawingFont() const {
    if (!font) return nullptr;
    // A slanted style draws its upright sister: bold italic leans the bold.
    if (isSlanted()) return font->getTTFFont(style == boldItalicStyle ? boldStyle : normalStyle);
    return font->getTTFFont(style);
}

std::pair<int, int> TextStyle::measure(const std::string& text) const {
    TTF_Font* ttf = drawingFont();
    int width = 0;
    int height = 0;
    if (!ttf || TTF_SizeText(ttf, text.c_str(), &width, &height) != 0) return std::make_pair(0, 0);
    if (isSlanted()) width += slantOverhang(height);
    return std::make_pair(width, height);
}

SDL_Surface* TextStyle::render(const std::string& text) const {
    TTF_Font* ttf = drawingFont();
    if (text.empty() || !ttf) return nullptr;
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* upright = TTF_RenderText_Blended(ttf, text.c_str(), white);
    if (!upright || !isSlanted()) return upright;
    SDL_Surface* leaned = leanOver(upright);
    SDL_FreeSurface(upright);
    return leaned;
}

bool TextStyle::operator==(const TextStyle& other) const { return font == other.font && style == other.style; }

bool TextStyle::operator!=(const TextStyle& other) const { return !(*this == other); }

bool TextStyle::operator<(const TextStyle& other) const {
    if (style < other.style) return true;
    if (style != other.style || !other.font) return false;
    if (!font) return true;
    return font->getName() < other.font->getName();
}

TextStyle settingTextStyle(const std::string& fontSettingKey) {
    return TextStyle(findFont(Setting::findSetting(fontSettingKey).getString()), normalStyle);
}

}  // namespace Text
}  // namespace Project
