/*
 * Registers the font type with the resource system. Each font profile added to the map is expanded
 * into one font per listed size, and only those fonts are stored through the base map.
 */
#include "graphics/text/FontResourceMap.h"

#include <string>

#include "foundation/resource/ResourceTypeRegistry.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/text/Font.h"
#include "graphics/text/FontProfile.h"

namespace Project {
namespace Text {

namespace {

std::shared_ptr<Resource::SerializableResource> makeProfile(const std::string& name) {
    return std::make_shared<FontProfile>(name);
}

// The int argument is ignored; each call makes a new, empty font map.
std::unique_ptr<Resource::ResourceMap> makeMap(int) { return std::make_unique<FontResourceMap>(); }

}  // namespace

FontResourceMap::FontResourceMap() : Resource::ResourceMap(Resource::fontType) {}

void FontResourceMap::registerResourceType() {
    Resource::registerResourceParser(Resource::fontType, &makeProfile);
    Resource::registerResourceMapFactory(Resource::fontType, &makeMap);
}

bool FontResourceMap::add(const std::shared_ptr<Resource::AbstractResource>& resource, bool append) {
    // A profile is recognised by a dynamic cast on the raw pointer. The base add's result for each
    // font is not checked, so a profile counts as added whatever each font's add returns.
    const FontProfile* profile = dynamic_cast<const FontProfile*>(resource.get());
    if (!profile) {
        return std::dynamic_pointer_cast<Font>(resource) ? Resource::ResourceMap::add(resource, append) : false;
    }
    const FontProfile::SizeSuffixMap& sizes = profile->getSizeSuffixes();
    for (FontProfile::SizeSuffixMap::ConstPosition it = sizes.begin(); it != sizes.end(); ++it) {
        // For example, the sizes {12: empty, 24: "Large"} of profile "Sans" give a font "Sans" at
        // 12 points and a font "SansLarge" at 24. Each of them opens all four style files at its
        // own size.
        Resource::ResourceMap::add(std::make_shared<Font>(*profile, it->first), append);
    }
    return true;
}

}  // namespace Text
}  // namespace Project
