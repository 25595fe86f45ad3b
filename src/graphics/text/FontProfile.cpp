/*
 * Stores a font profile's four style paths, absolute in memory, together with the map from point
 * size to name suffix, and moves them through a stream. Paths are written relative to the list's
 * directory and joined back onto it when read, so a font list can move with its files.
 */
#include "graphics/text/FontProfile.h"

#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Text {

FontProfile::FontProfile(const std::string& name) : Resource::SerializableResource(name) {}

FontProfile::~FontProfile() {}

std::ostream& FontProfile::write(std::ostream& out, const std::string& baseDirectory) const {
    for (int32_t style = 0; style < pathCount; ++style) {
        const std::string& path = fontPaths[style];
        // An empty path is written as it is, without going through relativePath, and read skips
        // the join for it too. This keeps a style with no file empty across a write and a read.
        Misc::writeBracedString(out, path.empty() ? path : Misc::relativePath(baseDirectory, path));
        out << '\n';
    }
    return sizeSuffixes.writePlainValues(out);
}

std::istream& FontProfile::read(std::istream& in, const std::string& baseDirectory) {
    for (int32_t style = 0; style < pathCount; ++style) {
        std::string path;
        // A failed read stops the loop, so this style and every later one keep their values. The
        // size map is then read from the stream in whatever state the stream is in.
        if (!Misc::readBracedString(in, path)) break;
        fontPaths[style] = path.empty() ? path : Misc::joinPath(baseDirectory, path);
    }
    return sizeSuffixes.readPlainValues(in, false);
}

std::string FontProfile::getFontPath(int32_t styleIndex) const {
    return styleIndex >= 0 && styleIndex < pathCount ? fontPaths[styleIndex] : std::string();
}

void FontProfile::setFontPath(int32_t styleIndex, const std::string& path) {
    if (styleIndex >= 0 && styleIndex < pathCount) fontPaths[styleIndex] = path;
}

std::string FontProfile::getSizeSuffix(int32_t pointSize) const { return sizeSuffixes.get(pointSize); }

}  // namespace Text
}  // namespace Project
