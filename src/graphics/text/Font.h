#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/resource/AbstractResource.h"

typedef struct _TTF_Font TTF_Font;

namespace Project {
namespace Text {

class FontProfile;

// The style indices of a text style.
enum FontStyleIndex {
    normalStyle = 0,
    italicStyle = 1,
    boldStyle = 2,
    boldItalicStyle = 3,
    fontStyleCount = 4
};

// One font profile opened at one point size: up to four TrueType handles,
// one per style index. Built by the font resource map from every size its
// profile lists, and named after the profile plus that size's suffix.
class Font : public Resource::AbstractResource {
public:
    // Sizes outside 1..maxPointSize open nothing: a profile from a level
    // folder must not make every word of a message a texture the size of a
    // wall.
    static const int32_t maxPointSize = 256;

    // Opens the profile's file of every style at the size; a style whose file
    // is missing, empty or unreadable keeps no handle.
    Font(const FontProfile& profile, int32_t pointSize);
    ~Font() override;

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The handle of the style index with its own TTF style reset to normal;
    // else the normal handle with the style drawn synthetically (any index
    // outside 0..3 leaves the normal handle's style as it is); else none.
    TTF_Font* getTTFFont(int32_t styleIndex) const;
    // Whether the style index has a face of its own (a file of the profile
    // that opened); without one the style is drawn from the normal face.
    bool hasFace(int32_t styleIndex) const;
    int32_t getPointSize() const { return pointSize; }
    const std::string& getProfileName() const { return profileName; }

private:
    TTF_Font* handles[fontStyleCount];
    int32_t pointSize;
    std::string profileName;
};

// The font named by the setting "font.defaultFontName"; none while there is
// no resource manager, or when no font of that name is loaded.
std::shared_ptr<const Font> getDefaultFont();
// The loaded font of that name (profile name plus size suffix); empty when
// there is none.
std::shared_ptr<const Font> findFont(const std::string& name);

}  // namespace Text
}  // namespace Project
