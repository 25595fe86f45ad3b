#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/resource/SerializableResource.h"

namespace Project {
namespace Text {

// What a font list names: a TrueType file for each style index (normal,
// italic, bold, bold italic; an empty path for none) and the point sizes to
// open them at, each with the suffix that names the font of that size. The
// font resource map turns a profile into one font per size and keeps only
// the fonts.
class FontProfile : public Resource::SerializableResource {
public:
    typedef Container::Map<int32_t, std::string> SizeSuffixMap;

    explicit FontProfile(const std::string& name);
    ~FontProfile() override;

    // Four braced paths, one line each, relative to baseDirectory, then the
    // size map: its count, then each size and its suffix on lines of their
    // own. A suffix is written as a plain word; the empty suffix (the font
    // named like the profile) is written braced, {}, so that it reads back
    // as empty instead of swallowing the next size.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Paths read until one cannot be (the rest keep their values), an empty
    // one staying empty and any other joined to baseDirectory; then the size
    // map is emptied and refilled, a size given twice keeping its later
    // suffix and the first pair that cannot be read ending it.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

    // Empty for an index outside 0..3.
    std::string getFontPath(int32_t styleIndex) const;
    // Ignored for an index outside 0..3.
    void setFontPath(int32_t styleIndex, const std::string& path);
    // Empty when the size is not listed.
    std::string getSizeSuffix(int32_t pointSize) const;
    const SizeSuffixMap& getSizeSuffixes() const { return sizeSuffixes; }
    SizeSuffixMap& getSizeSuffixes() { return sizeSuffixes; }

private:
    static const int32_t pathCount = 4;

    SizeSuffixMap sizeSuffixes;
    std::string fontPaths[pathCount];
};

}  // namespace Text
}  // namespace Project
