#include "graphics/text/Font.h"

#include <SDL_ttf.h>

#include "foundation/misc/ReadableFile.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "graphics/text/FontProfile.h"

namespace Project {
namespace Text {

namespace {

bool isStyleIndex(int32_t styleIndex) { return styleIndex >= 0 && styleIndex < fontStyleCount; }

// The TTF style that draws a style index with the normal face; -1 for an
// index that has none.
int synthesizedTTFStyle(int32_t styleIndex) {
    switch (styleIndex) {
        case normalStyle: return TTF_STYLE_NORMAL;
        case italicStyle: return TTF_STYLE_ITALIC;
        case boldStyle: return TTF_STYLE_BOLD;
        case boldItalicStyle: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        default: return -1;
    }
}

}  // namespace

Font::Font(const FontProfile& profile, int32_t pointSize)
    : Resource::AbstractResource(profile.getName() + profile.getSizeSuffix(pointSize)),
      pointSize(pointSize),
      profileName(profile.getName()) {
    bool sizeAllowed = pointSize >= 1 && pointSize <= maxPointSize;
    for (int32_t style = 0; style < fontStyleCount; ++style) {
        std::string path = profile.getFontPath(style);
        // Without TTF_Init the library refuses to open anything, which is
        // what a missing file gives too.
        handles[style] = sizeAllowed && Misc::isReadableFile(path) ? TTF_OpenFont(path.c_str(), pointSize) : nullptr;
    }
}

Font::~Font() {
    // Once the library has been shut down its faces are gone with it; the
    // handles must not be touched then.
    if (!TTF_WasInit()) return;
    for (int32_t style = 0; style < fontStyleCount; ++style) {
        if (handles[style]) TTF_CloseFont(handles[style]);
    }
}

TTF_Font* Font::getTTFFont(int32_t styleIndex) const {
    if (isStyleIndex(styleIndex) && handles[styleIndex]) {
        TTF_SetFontStyle(handles[styleIndex], TTF_STYLE_NORMAL);
        return handles[styleIndex];
    }
    TTF_Font* normal = handles[normalStyle];
    if (!normal) return nullptr;
    int ttfStyle = synthesizedTTFStyle(styleIndex);
    if (ttfStyle >= 0) TTF_SetFontStyle(normal, ttfStyle);
    return normal;
}

bool Font::hasFace(int32_t styleIndex) const { return isStyleIndex(styleIndex) && handles[styleIndex] != nullptr; }

std::shared_ptr<const Font> getDefaultFont() { return findFont(Setting::findSetting("font.defaultFontName").getString()); }

std::shared_ptr<const Font> findFont(const std::string& name) {
    return Resource::findResourceAs<Font>(Resource::fontType, name);
}

}  // namespace Text
}  // namespace Project
