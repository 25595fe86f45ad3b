#include "graphics/text/TextStyle.h"

#include <SDL_ttf.h>

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace Text {

TextStyle::TextStyle() : font(getDefaultFont()), style(normalStyle) {}

TextStyle::TextStyle(int32_t styleIndex) : font(getDefaultFont()), style(styleIndex) {}

TextStyle::TextStyle(const std::shared_ptr<const Font>& font, int32_t styleIndex) : font(font), style(styleIndex) {}

TTF_Font* TextStyle::getTTFFont() const { return font ? font->getTTFFont(style) : nullptr; }

std::pair<int, int> TextStyle::measure(const std::string& text) const {
    TTF_Font* ttf = getTTFFont();
    int width = 0;
    int height = 0;
    if (!ttf || TTF_SizeText(ttf, text.c_str(), &width, &height) != 0) return std::make_pair(0, 0);
    return std::make_pair(width, height);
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
