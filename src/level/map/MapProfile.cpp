/*
 * Builds a map profile from a text of keys. Reader splits the text into tokens and turns known
 * keys into labels. It handles profile-level keys itself (name, opening types, map properties,
 * includes) and hands the rest to the one type currently open. A type is filed only when its end
 * key arrives, and a subtype first takes its parent by name, which must already be filed. Includes
 * are read through loadNested with one shared IncludeChain, which caps nesting depth and refuses
 * any file already read, so cycles stop. Each file gets its own Reader, so an open type never
 * spans files.
 */
#include "level/map/MapProfile.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/math/Color.h"
#include "foundation/misc/ReadableFile.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/property/Property.h"
#include "foundation/property/PropertyFactory.h"
#include "foundation/property/PropertyType.h"
#include "foundation/property/PropertyTypeText.h"
#include "geometry/spatial/SpatialObjectProperty.h"
#include "geometry/spatial/SpatialType.h"
#include "geometry/spatial/Vertex2D.h"
#include "level/map/ChildObjectType.h"
#include "level/map/ObjectType.h"
#include "level/property/MapObjectLinkProperty.h"

namespace Project {
namespace Map {

namespace {

// Indexed by label, so the order here must match MapProfile's labels one for one. A token not in
// this table maps to labelCount.
const char* const keyTexts[MapProfile::labelCount] = {
    "profileName:",       "property:",          "propertyDescription:", "mapProperty:", "type:",
    "subtype:",           "parent:",            "end",                  "class:",       "presetShape:",
    "allowShape:",        "disallowShape:",     "allowAllShapes",       "disallowAllShapes",
    "depth:",             "color:",             "glowColor:",           "spriteName:",  "iconFilename:",
    "description:",       "meta:",              "unplaceable",          "transformable",
    "untransformable",    "rotatable",          "unrotatable",          "colorable",    "uncolorable",
    "customSprite",       "noCustomSprite",     "initiallyHidden",      "initiallyExpanded",
    "showDirectionality", "include:"};

// A file's path as it names the file on disk, so that an include cycle is
// noticed however its paths are spelled.
std::string identityOfPath(const std::string& path) {
    // weakly_canonical resolves the leading parts of the path that exist and accepts a missing
    // tail. On error the lexically normal form is used, which only collapses dots and separators.
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(std::filesystem::path(path), error);
    if (error) return std::filesystem::path(path).lexically_normal().string();
    return canonical.string();
}

}  // namespace

// Reads one file (or stream): keeps the type that is open, which belongs to
// this file alone, and the parent name pending for it.
class MapProfile::Reader {
public:
    Reader(MapProfile& profile, std::istream& in, const std::string& directory, IncludeChain& chain)
        : profile(profile), in(in), directory(directory), chain(chain) {
        // Profiles declare shape and link properties, kinds the property
        // code below this layer does not make by itself.
        Property::registerShapePropertyKind();
        Property::registerMapObjectLinkPropertyKind();
    }

    void run() {
        std::string token;
        // Tokens are whitespace-separated words. One that is no key is passed over, so stray
        // values are skipped word by word.
        while (in >> token) {
            const int label = labelOfKey(token);
            if (label != labelCount) handle(label);
        }
        // A type still open at the end of its file is dropped.
    }

private:
    bool readText(std::string& text) { return static_cast<bool>(Misc::readBracedString(in, text)); }

    void handle(int label) {
        switch (label) {
            case profileNameLabel: {
                std::string text;
                // A later profileName: replaces an earlier one, including one from an included
                // file.
                if (readText(text)) profile.name = text;
                return;
            }
            case typeLabel:
            case subtypeLabel:
                openType(label == subtypeLabel);
                return;
            case mapPropertyLabel:
                declareProperty(true);
                return;
            case includeLabel:
                include();
                return;
            default:
                break;
        }
        // Every other key belongs to the open type; without one the key is
        // passed over and whatever follows is read as keys again.
        if (open) handleTypeKey(label);
    }

    void handleTypeKey(int label) {
        std::string text;
        switch (label) {
            case propertyLabel:
                declareProperty(false);
                break;
            case propertyDescriptionLabel: {
                std::string description;
                // Both braced strings must read: the first names the property, the second
                // describes it.
                if (readText(text) && readText(description)) open->setPropertyDescription(text, description);
                break;
            }
            case parentLabel:
                // Only stored here; the parent is looked up when end closes the type, so parent:
                // may come anywhere between the type key and end.
                if (readText(text)) pendingParent = text;
                break;
            case endLabel:
                closeType();
                break;
            case classLabel:
                if (readText(text)) {
                    // Any class text other than tileset makes the type normal.
                    open->setClass(text == "tileset" ? ObjectType::tilesetClass : ObjectType::normalClass);
                }
                break;
            case presetShapeLabel:
                readPresetShape();
                break;
            case allowShapeLabel:
            case disallowShapeLabel:
                if (readText(text)) open->setShapeAllowed(Spatial::spatialTypeFromKey(text), label == allowShapeLabel);
                break;
            case allowAllShapesLabel:
            case disallowAllShapesLabel:
                open->setAllShapesAllowed(label == allowAllShapesLabel);
                break;
            case depthLabel: {
                double value = 0.0;
                if (in >> value) open->setDepth(value);
                break;
            }
            case colorLabel:
            case glowColorLabel: {
                OpenGL::Color color;
                // Slot 0 takes the colour and slot 1 the glow colour.
                if (OpenGL::readColor(in, color)) open->setColor(label == colorLabel ? 0 : 1, color);
                break;
            }
            case spriteNameLabel:
            case iconFilenameLabel:
                // Both keys set the same sprite name, so whichever comes later in the type wins.
                if (readText(text)) open->setSpriteName(text);
                break;
            case descriptionLabel:
                if (readText(text)) open->setDescription(text);
                break;
            case metaLabel:
                if (readText(text)) open->setMeta(text);
                break;
            default:
                setFlag(label);
                break;
        }
    }

    void setFlag(int label) {
        switch (label) {
            // Placeable can only be cleared here; no key sets it back. The three initially/show
            // keys likewise only set true.
            case unplaceableLabel: open->setPlaceable(false); break;
            case transformableLabel: open->setTransformable(true); break;
            case untransformableLabel: open->setTransformable(false); break;
            case rotatableLabel: open->setRotatable(true); break;
            case unrotatableLabel: open->setRotatable(false); break;
            case colorableLabel: open->setColorable(true); break;
            case uncolorableLabel: open->setColorable(false); break;
            case customSpriteLabel: open->setCustomSprite(true); break;
            case noCustomSpriteLabel: open->setCustomSprite(false); break;
            case initiallyHiddenLabel: open->setInitiallyHidden(true); break;
            case initiallyExpandedLabel: open->setInitiallyExpanded(true); break;
            case showDirectionalityLabel: open->setShowDirectionality(true); break;
            default: break;
        }
    }

    // A second "type:" before "end" is passed over without its value, which
    // is then read as a token that is no key.
    void openType(bool child) {
        if (open) return;
        std::string typeName;
        // With an empty or unreadable name no type is open, so every type key up to end is passed
        // over.
        if (!readText(typeName) || typeName.empty()) return;
        if (child) {
            openChild = std::make_shared<ChildObjectType>(typeName);
            open = openChild;
        } else {
            open = std::make_shared<ObjectType>(typeName);
        }
        // Clears a parent named in an earlier type, which would otherwise carry over into this
        // one.
        pendingParent.clear();
    }

    void closeType() {
        std::shared_ptr<ObjectType> type = open;
        std::shared_ptr<ChildObjectType> child = openChild;
        // The open type is released before any early return. A subtype whose parent is not found
        // is therefore dropped, and the next type: can open.
        open.reset();
        openChild.reset();
        if (child) {
            // The parent must already be filed, from earlier in this file or from an include read
            // before this point; a parent declared later is not found.
            std::shared_ptr<ObjectType> parent = profile.findType(pendingParent);
            if (!parent) return;
            child->inherit(parent);
            parent->addChild(child);
        }
        // A normal type with no preset that allows no shape gets a vertex at the origin as its
        // preset. Its map objects then have a fixed shape instead of MapObject's fallback. Tileset
        // types are exempt.
        if (type->getClass() == ObjectType::normalClass && !type->hasPresetShape() && !allowsAnyShape(*type)) {
            const Spatial::Vertex2D origin{Math::Vector2()};
            type->setPresetShape(&origin);
        }
        profile.typesByName.add(type->getName(), type);
        // Only types without a parent are roots; subtypes are reached through their parent's
        // children.
        if (!child) profile.rootTypes.add(type);
    }

    static bool allowsAnyShape(const ObjectType& type) {
        for (int code = 0; code < Spatial::TypeCount; ++code) {
            if (type.isShapeAllowed(code)) return true;
        }
        return false;
    }

    void readPresetShape() {
        // The vertex is only a starting value. The preset is set only when the stream is still
        // good after the read.
        Property::SpatialObjectProperty shape("presetShape:", std::string(), Spatial::Vertex2D(Math::Vector2()));
        shape.read(in, std::string());
        if (in && shape.getShape()) open->setPresetShape(shape.getShape());
    }

    // The name, the type descriptor and (except for links, which have no
    // default) the default value.
    void declareProperty(bool mapProperty) {
        std::string propertyName;
        if (!readText(propertyName)) return;
        Property::PropertyType type;
        if (!Property::readPropertyType(in, type)) return;
        // A nameless or untyped declaration is dropped before its default is read, so the
        // default's words are then scanned as tokens.
        if (propertyName.empty() || type.getTypeId() == Property::noType) return;
        std::shared_ptr<Property::Property> property = Property::createProperty(type, propertyName);
        if (!property) return;
        // Links have no default in the text, so nothing more is read for them.
        if (type.getTypeId() != Property::mapObjectLinkType) {
            if (!property->read(in, directory)) return;
        }
        if (mapProperty) {
            // Map properties need no open type, because handle takes mapProperty: before checking
            // for one.
            profile.mapProperties.add(property);
        } else {
            open->addProperty(*property);
        }
    }

    void include() {
        std::string path;
        if (!readText(path) || path.empty()) return;
        // The path is relative to the including file's directory. The included file is read in
        // place before this one continues. A false result (refused, missing or repeated) is
        // ignored, and reading goes on.
        profile.loadNested(Misc::joinPath(directory, path), chain);
    }

    MapProfile& profile;
    std::istream& in;
    const std::string directory;
    IncludeChain& chain;
    std::shared_ptr<ObjectType> open;
    std::shared_ptr<ChildObjectType> openChild;  // open, when it was opened with "subtype:"
    std::string pendingParent;
};

std::string MapProfile::keyName(int label) {
    // Any label outside the table gives "null".
    if (label < 0 || label >= labelCount) return "null";
    return keyTexts[label];
}

int MapProfile::labelOfKey(const std::string& text) {
    for (int label = 0; label < labelCount; ++label) {
        if (text == keyTexts[label]) return label;
    }
    // labelCount means the text is no key.
    return labelCount;
}

MapProfile::MapProfile() {}

// The result of load is not kept, so a constructed profile may simply be empty.
MapProfile::MapProfile(const std::string& path) { load(path); }

MapProfile::~MapProfile() {}

bool MapProfile::load(const std::string& path) {
    IncludeChain chain;
    return loadNested(path, chain);
}

// A stream has no path, so it is never entered in chain.read; only the files it includes are
// checked for repeats.
void MapProfile::read(std::istream& in, const std::string& directory) {
    IncludeChain chain;
    Reader reader(*this, in, directory, chain);
    reader.run();
}

bool MapProfile::loadNested(const std::string& path, IncludeChain& chain) {
    // chain.open holds the files being read right now. The > test means that with maxIncludeDepth
    // 2, the top file and two nested includes are read and a third nested include is refused.
    if (chain.open.size() > static_cast<std::size_t>(maxIncludeDepth)) return false;
    const std::string identity = identityOfPath(path);
    // A second read of a file would only declare its types and map
    // properties again.
    if (chain.read.contains(identity)) return false;
    std::ifstream in;
    Misc::openReadableFile(in, path);
    if (!in.is_open()) return false;
    // Marked only after opening, so a file missing now can still be tried by a later include.
    // Marking before run refuses a file that includes itself.
    chain.read.add(identity);
    chain.open.push_back(identity);
    Reader reader(*this, in, Misc::directoryOfPath(path), chain);
    reader.run();
    // Popped after the run so that sibling includes see the right depth. chain.read keeps the
    // file, so it is never read twice in one load.
    chain.open.pop_back();
    return true;
}

std::shared_ptr<ObjectType> MapProfile::findType(const std::string& typeName) const {
    // An empty name gives empty without a lookup, which also covers a subtype that had no parent:
    // key.
    if (typeName.empty()) return std::shared_ptr<ObjectType>();
    return typesByName.get(typeName);
}

std::uint32_t MapProfile::getTypeCount() const { return typesByName.size(); }

std::uint32_t MapProfile::getRootTypeCount() const { return rootTypes.size(); }

std::shared_ptr<ObjectType> MapProfile::getRootType(std::uint32_t index) const { return rootTypes.at(index); }

std::uint32_t MapProfile::getMapPropertyCount() const { return mapProperties.size(); }

std::shared_ptr<Property::Property> MapProfile::getMapProperty(std::uint32_t index) const {
    return mapProperties.at(index);
}

}  // namespace Map
}  // namespace Project
