#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/container/Vector.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/math/Color.h"
#include "foundation/math/ColorPack.h"
#include "foundation/math/RectGrid.h"
#include "foundation/math/Vector2.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "level/map/ObjectIdPool.h"

namespace Project {
namespace Misc {
class FileProblemReport;
}  // namespace Misc
namespace Property {
class Property;
}  // namespace Property

namespace Map {

class MapObject;
class MapProfile;
class ObjectType;
class Tileset;

// The keys of a level map file, in the order of MapData::MapDataLabel.
// "null" for any other value.
std::string mapDataKeyName(int label);

// One level as read from its level map file (".fhm"): the header (map size,
// grid, background colour and tile, resource lists, tilesets), the values of
// the profile's map properties, and the placed map objects by id.
//
// The level map is a sequence of whitespace-separated tokens: key lines in
// any order, typically the header first and then, for each object type in
// use, a "type:" line followed by the "obj:" records of its objects. A token
// starting with '#' comments out the rest of its line. Level files come from
// anyone: every count and id read from one is bounded by the text itself.
class MapData {
public:
    enum MapDataLabel {
        profileNameLabel = 0,
        mapPropertyLabel,
        objectLabel,
        gridLabel,
        backgroundColorLabel,
        mapSizeLabel,
        backgroundTileSpriteLabel,
        backgroundTileOffsetLabel,
        backgroundTileColorLabel,
        resourceDirectoryLabel,
        tilesetLabel,
        typeLabel,
        labelCount
    };

    // The label of a key text; labelCount for a text that is no key.
    static int labelOfKey(const std::string& text);

    // Map properties with the profile's defaults; the header fields with
    // their defaults. A null profile gives a map without types or map
    // properties.
    explicit MapData(const std::shared_ptr<MapProfile>& profile);
    MapData(const MapData&) = delete;
    MapData& operator=(const MapData&) = delete;
    ~MapData();

    const std::shared_ptr<MapProfile>& getProfile() const { return profile; }

    // Ready for the next level: no objects, every id free, no tilesets, no
    // resource lists, the map properties at the profile's defaults and the
    // header fields at their defaults (a level that leaves a header key out
    // never inherits the previous level's value).
    void clear();
    // Reads a level map. File names inside object records and map properties
    // are joined to baseDirectory; "resDir:" entries to the level's own
    // folder, levelDirectory, so a custom level brings its own resource
    // lists. A "resDir:" that leads outside both levelDirectory and
    // baseDirectory (the game's data folder) is ignored. Reading ends at the
    // end of the text, at a value that cannot be read, or at an object past
    // LevelLimits::maxObjects. What is skipped or refused is told to report
    // when one is given.
    std::istream& read(std::istream& in, const std::string& baseDirectory, const std::string& levelDirectory,
                       Misc::FileProblemReport* report = nullptr);
    // read with the level's folder taken to be baseDirectory.
    std::istream& read(std::istream& in, const std::string& baseDirectory);

    // --- Objects ---
    std::shared_ptr<MapObject> getObject(std::uint32_t id) const;
    // In ascending id order.
    Iterator::Iterator<std::shared_ptr<MapObject>> getObjects() const;
    std::uint32_t getObjectCount() const;
    // A new tile object for a tileset-class type, else a new map object,
    // entered under id; empty, and nothing entered, when id is taken.
    std::shared_ptr<MapObject> createObject(const std::shared_ptr<ObjectType>& type, std::uint32_t id);
    bool isIdFree(std::uint32_t id) const;
    // False when the id is not free; otherwise takes it (true).
    bool claimId(std::uint32_t id);

    // --- Map properties ---
    // The first map property of exactly that name, or empty.
    std::shared_ptr<Property::Property> findMapProperty(const std::string& name) const;
    std::uint32_t getMapPropertyCount() const;
    // index must be below getMapPropertyCount.
    std::shared_ptr<Property::Property> getMapProperty(std::uint32_t index) const;

    // --- Header ---
    // Stores the magnitudes, each at most LevelLimits::maxMapSide.
    void setMapSize(double width, double height);
    double getMapWidth() const { return mapWidth; }
    double getMapHeight() const { return mapHeight; }
    // From (0, 0) to (width, height).
    Spatial::AlignedBox2D getBounds() const;
    std::uint32_t getResourceDirectoryCount() const;
    // index must be below getResourceDirectoryCount.
    const std::string& getResourceDirectory(std::uint32_t index) const;
    void addResourceDirectory(const std::string& path);
    // A tileset of a name that is taken already is not added (false).
    bool addTileset(const std::string& name, const std::string& spriteName);
    std::shared_ptr<Tileset> getTileset(const std::string& name) const;
    std::uint32_t getTilesetCount() const;

    // Dark grey until a level sets it.
    const OpenGL::Color& getBackgroundColor() const { return backgroundColor; }
    // Cells of 32 by 32 at (0, 0) until a level sets it.
    const Math::RectGrid& getGrid() const { return grid; }
    const std::string& getBackgroundTileSprite() const { return backgroundTileSprite; }
    const Math::Vector2& getBackgroundTileOffset() const { return backgroundTileOffset; }
    const OpenGL::ColorPack& getBackgroundTileColor() const { return backgroundTileColor; }

private:
    void resetHeader();
    void readObject(std::istream& in, const std::shared_ptr<ObjectType>& type, const std::string& baseDirectory);
    void readMapProperty(std::istream& in, const std::string& baseDirectory);
    void readResourceDirectory(std::istream& in, const std::string& baseDirectory,
                               const std::string& levelDirectory);

    // Where the read under way tells what it skipped; null when no one asked.
    void tell(const std::string& item, const std::string& reason);

    std::shared_ptr<MapProfile> profile;
    Misc::FileProblemReport* report = nullptr;
    Container::Map<std::uint32_t, std::shared_ptr<MapObject>> objects;
    ObjectIdPool ids;
    Container::Vector<std::string> resourceDirectories;
    Container::Map<std::string, std::shared_ptr<Tileset>> tilesets;
    Container::Vector<std::shared_ptr<Property::Property>> mapProperties;
    OpenGL::Color backgroundColor;
    Math::RectGrid grid;
    double mapWidth;
    double mapHeight;
    std::string backgroundTileSprite;
    Math::Vector2 backgroundTileOffset;
    OpenGL::ColorPack backgroundTileColor;
};

}  // namespace Map
}  // namespace Project
