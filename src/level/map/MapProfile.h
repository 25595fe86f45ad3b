#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/container/Map.h"
#include "foundation/container/Set.h"
#include "foundation/container/Vector.h"

namespace Project {
namespace Property {
class Property;
}  // namespace Property

namespace Map {

class ObjectType;

// The vocabulary of the level maps: every object type (with its tree of
// subtypes, shapes, drawing defaults, flags and typed properties) and the map
// properties every level carries. The level loader reads one profile, named
// by the setting "map.mapProfileFile", and builds every level's map data on it.
//
// The profile file is a sequence of whitespace-separated tokens; texts are
// braced strings or single words. A token that is no key is skipped, so the
// format has no comment syntax of its own. Types are declared as
//     type: {Marker} unplaceable end
//     subtype: {PlayerStart} parent: {Marker} end
// and a subtype's parent must end before the subtype does (possibly in an
// earlier included file), otherwise the subtype is dropped.
class MapProfile {
public:
    // The profile keys, in the order of keyName.
    enum MapProfileLabel {
        profileNameLabel = 0,
        propertyLabel,
        propertyDescriptionLabel,
        mapPropertyLabel,
        typeLabel,
        subtypeLabel,
        parentLabel,
        endLabel,
        classLabel,
        presetShapeLabel,
        allowShapeLabel,
        disallowShapeLabel,
        allowAllShapesLabel,
        disallowAllShapesLabel,
        depthLabel,
        colorLabel,
        glowColorLabel,
        spriteNameLabel,
        iconFilenameLabel,
        descriptionLabel,
        metaLabel,
        unplaceableLabel,
        transformableLabel,
        untransformableLabel,
        rotatableLabel,
        unrotatableLabel,
        colorableLabel,
        uncolorableLabel,
        customSpriteLabel,
        noCustomSpriteLabel,
        initiallyHiddenLabel,
        initiallyExpandedLabel,
        showDirectionalityLabel,
        includeLabel,
        labelCount
    };

    // How deep "include:" files may nest; deeper includes are not read. A
    // file is read at most once per load: include cycles end at once, and a
    // file that many others include costs one read, however wide or deep
    // the includes branch.
    static const int maxIncludeDepth = 16;

    // The key text of a label ("profileName:", ...); "null" for any other value.
    static std::string keyName(int label);
    // The label of a key text; labelCount for a text that is no key.
    static int labelOfKey(const std::string& text);

    // An empty profile.
    MapProfile();
    // An empty profile, then load(path).
    explicit MapProfile(const std::string& path);
    MapProfile(const MapProfile&) = delete;
    MapProfile& operator=(const MapProfile&) = delete;
    ~MapProfile();

    // Reads a profile file into this profile, adding to what it holds. A file
    // that cannot be opened changes nothing (false).
    bool load(const std::string& path);
    // Reads profile text from a stream; file names inside (and "include:"
    // paths) are taken relative to directory.
    void read(std::istream& in, const std::string& directory);

    const std::string& getName() const { return name; }
    // The type of that name, subtypes included; empty for an unknown or
    // empty name.
    std::shared_ptr<ObjectType> findType(const std::string& typeName) const;
    std::uint32_t getTypeCount() const;
    // Types declared with "type:", in the order their declarations ended.
    std::uint32_t getRootTypeCount() const;
    // index must be below getRootTypeCount.
    std::shared_ptr<ObjectType> getRootType(std::uint32_t index) const;
    // The declared map properties with their default values, in order.
    std::uint32_t getMapPropertyCount() const;
    // index must be below getMapPropertyCount.
    std::shared_ptr<Property::Property> getMapProperty(std::uint32_t index) const;

private:
    class Reader;
    friend class Reader;
    // The files of one load, each by its path on disk: those being read,
    // outermost first, and every file read so far.
    struct IncludeChain {
        std::vector<std::string> open;
        Container::Set<std::string> read;
    };

    bool loadNested(const std::string& path, IncludeChain& chain);

    std::string name;
    Container::Vector<std::shared_ptr<ObjectType>> rootTypes;
    Container::Map<std::string, std::shared_ptr<ObjectType>> typesByName;
    Container::Vector<std::shared_ptr<Property::Property>> mapProperties;
};

}  // namespace Map
}  // namespace Project
