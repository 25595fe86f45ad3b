/*
 * Reads a level map token by token into MapData. read maps each token to a label and hands its
 * value to the matching reader. A "type:" key sets the type used for every following "obj:" record
 * until the next one. An object is entered by createObject and only then is its id claimed, so a
 * refused record leaves its id free. clear empties the objects, ids and tilesets and restores the
 * map properties and header to their defaults. Problems go to the report passed to read, which is
 * held only for that call.
 */
#include "level/map/MapData.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "foundation/misc/FileProblemReport.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/property/ColorPackText.h"
#include "foundation/property/Property.h"
#include "foundation/property/RectGridText.h"
#include "level/map/MapObject.h"
#include "level/map/LevelLimits.h"
#include "level/map/MapProfile.h"
#include "level/map/MapTileObject.h"
#include "level/map/ObjectType.h"
#include "level/map/Tileset.h"

namespace Project {
namespace Map {

namespace {

// The order must match MapDataLabel, because labelOfKey returns the array index as the label and
// mapDataKeyName indexes the array with it. Each text includes its colon, so a token matches only
// with the colon.
const char* const keyTexts[MapData::labelCount] = {
    "profileName:",  "mapProperty:", "obj:",    "grid:",     "bgColor:", "mapSize:",
    "bgTileSprite:", "bgTileOffset:", "bgTileColor:", "resDir:", "tileset:", "type:"};

// resetHeader uses this for both sides, so a level without "mapSize:" is 640 by 640.
const double defaultMapSize = 640.0;

// Backslashes become slashes, so paths written with them split into folder names on every
// platform.
std::string withSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The absolute, lexically normal form of a path; empty when it has none.
std::filesystem::path absoluteNormalPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(std::filesystem::path(path.empty() ? std::string(".") : withSlashes(path)), error);
    if (error) return std::filesystem::path();
    return absolute.lexically_normal();
}

// Whether path is folder itself or lies inside it, comparing names exactly;
// both absolute and normal.
bool isWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (path.empty() || folder.empty()) return false;
    std::filesystem::path::const_iterator inPath = path.begin();
    // The comparison goes folder name by folder name. "/data/levels2/x" is not within
    // "/data/levels", because "levels2" differs from "levels" even though it begins with the same
    // text.
    for (const std::filesystem::path& part : folder) {
        if (part.empty()) continue;  // what a trailing separator leaves
        if (inPath == path.end() || *inPath != part) return false;
        ++inPath;
    }
    // Every name of folder matched, so any remaining parts of path lie inside it.
    return true;
}

}  // namespace

std::string mapDataKeyName(int label) {
    // labelCount itself, and any negative value, give "null".
    if (label < 0 || label >= MapData::labelCount) return "null";
    return keyTexts[label];
}

int MapData::labelOfKey(const std::string& text) {
    // The match is exact and case-sensitive. The loop falls through to labelCount.
    for (int label = 0; label < labelCount; ++label) {
        if (text == keyTexts[label]) return label;
    }
    return labelCount;
}

// Each declared map property is cloned, so a level's values never change the profile's
// declarations.
MapData::MapData(const std::shared_ptr<MapProfile>& profile) : profile(profile) {
    if (profile) {
        for (std::uint32_t i = 0; i < profile->getMapPropertyCount(); ++i) {
            mapProperties.add(std::shared_ptr<Property::Property>(profile->getMapProperty(i)->clone()));
        }
    }
    resetHeader();
}

MapData::~MapData() {}

void MapData::resetHeader() {
    resourceDirectories.clear();
    backgroundColor = OpenGL::Color(OpenGL::Color::darkGrey, 1.0f);
    grid = Math::RectGrid();
    mapWidth = defaultMapSize;
    mapHeight = defaultMapSize;
    backgroundTileSprite.clear();
    backgroundTileOffset = Math::Vector2();
    backgroundTileColor = OpenGL::ColorPack();
}

void MapData::clear() {
    objects.clear();
    ids.clear();
    for (auto position = tilesets.begin(); position != tilesets.end(); ++position) {
        position->second->clearObjectIds();
    }
    tilesets.clear();
    // A property that takes assignment keeps the same object, reset to the declared value. Only
    // one that refuses assignment is replaced, so a pointer from getMapProperty to it then refers
    // to the dropped copy.
    for (std::uint32_t i = 0; i < mapProperties.size(); ++i) {
        const std::shared_ptr<Property::Property>& declared = profile->getMapProperty(i);
        // Shapes take no value by assignment: such a property starts afresh.
        if (!mapProperties.get(i)->assign(*declared)) {
            mapProperties.set(i, std::shared_ptr<Property::Property>(declared->clone()));
        }
    }
    resetHeader();
}

std::istream& MapData::read(std::istream& in, const std::string& baseDirectory) {
    // Passing baseDirectory twice resolves "resDir:" entries against the base directory as well.
    return read(in, baseDirectory, baseDirectory);
}

void MapData::tell(const std::string& item, const std::string& reason) {
    // With no report, the message is dropped.
    if (report) report->add(item, reason);
}

namespace {

// "key {value}", as the level file spells the item.
std::string keyItem(int label, const std::string& value) { return mapDataKeyName(label) + " {" + value + "}"; }

// "obj: <id>", as the level file spells it; made only for a report, since a
// string stream per object is a good part of reading a large level.
std::string objectItem(std::uint32_t id) {
    std::ostringstream item;
    // The id is written in hex, as the file spells it: id 255 reads "obj: ff".
    item << mapDataKeyName(MapData::objectLabel) << " " << std::hex << id;
    return item.str();
}

}  // namespace

std::istream& MapData::read(std::istream& in, const std::string& baseDirectory, const std::string& levelDirectory,
                            Misc::FileProblemReport* problemReport) {
    // The report is cleared again before returning, so tell calls outside a read are dropped.
    report = problemReport;
    std::string profileName;  // kept for readers of the header; the map reads any profile's levels
    std::shared_ptr<ObjectType> currentType;
    std::string token;
    bool full = false;
    // full stops the loop as soon as the object limit is hit, without reading another token.
    while (!full && Misc::readWord(in, token)) {
        // A token that merely begins with '#', such as "#note", also comments out the rest of its
        // line.
        if (token[0] == '#') {
            Misc::skipLine(in);
            continue;
        }
        std::string text;
        switch (labelOfKey(token)) {
            case profileNameLabel:
                Misc::readBracedString(in, profileName);
                break;
            case mapPropertyLabel:
                readMapProperty(in, baseDirectory);
                break;
            case objectLabel:
                // The check comes before the object is read, so at most maxObjects objects are
                // made. The first refused record ends the whole read.
                if (objects.size() >= LevelLimits::maxObjects) {
                    tell(token, "the level holds " + std::to_string(LevelLimits::maxObjects) +
                                    " objects, the most it may: the rest of the file is skipped");
                    full = true;
                    break;
                }
                readObject(in, currentType, baseDirectory);
                break;
            case gridLabel: {
                Math::RectGrid readGrid;
                // The value is read into a temporary, so a failed read keeps the previous grid.
                // The colour, offset and tile colour below follow the same rule.
                if (Property::readRectGrid(in, readGrid)) grid = readGrid;
                break;
            }
            case backgroundColorLabel: {
                OpenGL::Color color = backgroundColor;
                if (OpenGL::readColor(in, color)) backgroundColor = color;
                break;
            }
            case mapSizeLabel: {
                Math::Vector2 size;
                if (!Math::readVector2(in, size)) break;
                // setMapSize stores the magnitudes, each capped at maxMapSide. A width of -800
                // becomes 800 with no report. A width of 2000000 becomes 1048576, which is below
                // the value read, so the cut is reported.
                setMapSize(size.x(), size.y());
                if (mapWidth < std::fabs(size.x()) || mapHeight < std::fabs(size.y())) {
                    tell(token, "larger than " + std::to_string(static_cast<std::int64_t>(LevelLimits::maxMapSide)) +
                                    " on a side: cut to that");
                }
                break;
            }
            case backgroundTileSpriteLabel:
                if (Misc::readBracedString(in, text)) backgroundTileSprite = text;
                break;
            case backgroundTileOffsetLabel: {
                Math::Vector2 offset;
                if (Math::readVector2(in, offset)) backgroundTileOffset = offset;
                break;
            }
            case backgroundTileColorLabel: {
                OpenGL::ColorPack pack;
                if (Property::readColorPack(in, pack)) backgroundTileColor = pack;
                break;
            }
            case resourceDirectoryLabel:
                readResourceDirectory(in, baseDirectory, levelDirectory);
                break;
            case tilesetLabel: {
                std::string spriteName;
                // Both names must read. A duplicate tileset name is dropped by addTileset without
                // a report.
                if (Misc::readBracedString(in, text) && Misc::readBracedString(in, spriteName)) {
                    addTileset(text, spriteName);
                }
                break;
            }
            case typeLabel:
                if (Misc::readBracedString(in, text)) {
                    // An unknown type leaves currentType empty, so each "obj:" after it is refused
                    // until a valid "type:" appears.
                    currentType = profile ? profile->findType(text) : std::shared_ptr<ObjectType>();
                    if (!currentType) tell(keyItem(typeLabel, text), "no such type in the map profile");
                }
                break;
            default:
                // Reading goes on with the next token, so the values of an unknown key are
                // themselves read as tokens and reported.
                tell(token, "not a key of a level file");
                break;
        }
    }
    // A value that could not be read ends the reading early.
    if (in.fail() && !in.eof()) tell(token, "its value cannot be read: the rest of the file is skipped");
    report = nullptr;
    return in;
}

void MapData::readMapProperty(std::istream& in, const std::string& baseDirectory) {
    std::string name;
    if (!Misc::readBracedString(in, name)) return;
    std::shared_ptr<Property::Property> property = findMapProperty(name);
    // The name is looked up among the map's own clones. For an unknown name the rest of the line
    // is skipped, so its value is not read as tokens.
    if (property) {
        property->read(in, baseDirectory);
    } else {
        tell(keyItem(mapPropertyLabel, name), "no such map property in the map profile");
        Misc::skipLine(in);
    }
}

// An object that cannot be placed loses only the first line of its record;
// its property lines then pass as tokens that are no key.
void MapData::readObject(std::istream& in, const std::shared_ptr<ObjectType>& type, const std::string& baseDirectory) {
    std::uint32_t id = 0;
    in >> std::hex >> id;
    // Decimal is restored right away, so the object's own values and everything read later are not
    // parsed as hex.
    in.setf(std::ios::dec, std::ios::basefield);
    // An unreadable id leaves the stream failed. That ends read, which reports it.
    if (!in) return;
    // The reason given is the first failing check, in the order type, placeable, then id free.
    if (!type || !type->isPlaceable() || !isIdFree(id)) {
        tell(objectItem(id), !type ? "no valid \"type:\" before it" : !type->isPlaceable() ? "its type cannot be placed"
                                                                                        : "its id is taken");
        Misc::skipLine(in);
        return;
    }
    std::shared_ptr<MapObject> object = createObject(type, id);
    // The pool may call the id free while objects already holds it; createObject then returns
    // empty.
    if (!object) {
        tell(objectItem(id), "cannot be made");
        Misc::skipLine(in);
        return;
    }
    // The id is claimed only after the object exists, so a refused record never uses up an id.
    claimId(id);
    object->read(in, baseDirectory);
}

void MapData::readResourceDirectory(std::istream& in, const std::string& baseDirectory,
                                    const std::string& levelDirectory) {
    std::string path;
    // An empty or unreadable path is ignored without a report.
    if (!Misc::readBracedString(in, path) || path.empty()) return;
    // The join is normalised before the check, so ".." parts are resolved. With levelDirectory
    // "levels/mine", the path "../../x" becomes "x", which is then tested against both folders.
    const std::string joined = std::filesystem::path(withSlashes(Misc::joinPath(levelDirectory, path)))
                                   .lexically_normal()
                                   .string();
    // A level may name resource lists beside it or among the game's own
    // data, and nothing else on the machine.
    const std::filesystem::path target = absoluteNormalPath(joined);
    // Both folders go through absoluteNormalPath just as the target does, so relative folder names
    // compare with the target on equal terms.
    if (!isWithin(target, absoluteNormalPath(levelDirectory)) && !isWithin(target, absoluteNormalPath(baseDirectory))) {
        tell(keyItem(resourceDirectoryLabel, path), "lies outside the level's folder and the game's data");
        return;
    }
    // The joined, normalised path is stored as joined, not in its absolute form.
    addResourceDirectory(joined);
}

std::shared_ptr<MapObject> MapData::getObject(std::uint32_t id) const { return objects.get(id); }

Iterator::Iterator<std::shared_ptr<MapObject>> MapData::getObjects() const { return objects.getValueIterator(); }

std::uint32_t MapData::getObjectCount() const { return objects.size(); }

std::shared_ptr<MapObject> MapData::createObject(const std::shared_ptr<ObjectType>& type, std::uint32_t id) {
    // An empty type or a taken id gives an empty pointer, and nothing is entered.
    if (!type || objects.contains(id)) return std::shared_ptr<MapObject>();
    std::shared_ptr<MapObject> object;
    if (type->getClass() == ObjectType::tilesetClass) {
        object = std::make_shared<MapTileObject>(type, id);
    } else {
        object = std::make_shared<MapObject>(type, id);
    }
    objects.add(id, object);
    return object;
}

bool MapData::isIdFree(std::uint32_t id) const { return ids.isFree(id); }

bool MapData::claimId(std::uint32_t id) { return ids.claim(id); }

std::shared_ptr<Property::Property> MapData::findMapProperty(const std::string& name) const {
    // The first property with a matching name wins; later duplicates are never found.
    for (std::uint32_t i = 0; i < mapProperties.size(); ++i) {
        if (mapProperties.get(i)->getName() == name) return mapProperties.get(i);
    }
    return std::shared_ptr<Property::Property>();
}

std::uint32_t MapData::getMapPropertyCount() const { return mapProperties.size(); }

std::shared_ptr<Property::Property> MapData::getMapProperty(std::uint32_t index) const {
    return mapProperties.at(index);
}

void MapData::setMapSize(double width, double height) {
    // The sign is dropped before the cap, so negative sizes read as their magnitude.
    mapWidth = std::min(std::fabs(width), LevelLimits::maxMapSide);
    mapHeight = std::min(std::fabs(height), LevelLimits::maxMapSide);
}

Spatial::AlignedBox2D MapData::getBounds() const {
    return Spatial::AlignedBox2D(Math::Vector2(), Math::Vector2(mapWidth, mapHeight));
}

std::uint32_t MapData::getResourceDirectoryCount() const { return resourceDirectories.size(); }

const std::string& MapData::getResourceDirectory(std::uint32_t index) const { return resourceDirectories.at(index); }

void MapData::addResourceDirectory(const std::string& path) { resourceDirectories.add(path); }

bool MapData::addTileset(const std::string& name, const std::string& spriteName) {
    // A Tileset is built even for a taken name; only tilesets.add decides whether it is kept.
    return tilesets.add(name, std::make_shared<Tileset>(name, spriteName));
}

std::shared_ptr<Tileset> MapData::getTileset(const std::string& name) const { return tilesets.get(name); }

std::uint32_t MapData::getTilesetCount() const { return tilesets.size(); }

}  // namespace Map
}  // namespace Project
