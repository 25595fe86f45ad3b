#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "graphics/render/RenderState.h"
#include "level/map/MapData.h"
#include "level/map/SignalParser.h"
#include "level/parser/CreatedObject.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace Misc {
class FileProblemReport;
}  // namespace Misc
namespace Map {
class MapObject;
class MapProfile;
}  // namespace Map

namespace Render {
class Renderable;
class TilesetLayerMap;
}  // namespace Render

namespace World {
class GameWorld;
}  // namespace World

namespace TWMap {

class LevelAdmission;
class ObjectFactoryRegistry;
class SelfParsingObject;
class StaticCollisionDisplay;

// Turns a level map into a running level. The game loop keeps one for its
// whole life; per level it has it read the map file (readMapData), applies
// the map's header, has it build the world (buildWorld) and resets it.
//
// Which map objects become which level objects is decided by category: the
// name of the object's type or of any of its ancestors. Objects are created
// category by category in a fixed order, within a category by ascending id,
// through the factories registered in the ObjectFactoryRegistry singleton;
// the world updates them in that order. Links between objects are resolved
// in a second pass, once every object exists and the signals are wired.
class TWMapParser {
public:
    // Depth and render pass of a tile type.
    struct TileTypeData {
        TileTypeData() : depth(0), renderPass(Render::RenderState::renderLayer) {}
        TileTypeData(double depth, Render::RenderState::Layer renderPass) : depth(depth), renderPass(renderPass) {}

        double depth;
        Render::RenderState::Layer renderPass;
    };

    typedef Container::Map<std::uint32_t, std::shared_ptr<Map::MapObject>> ObjectsById;

    // Loads the map profile named by "map.mapProfileFile" (an empty profile
    // when it cannot be read), registers the categories and the tile types.
    TWMapParser();
    TWMapParser(const TWMapParser&) = delete;
    TWMapParser& operator=(const TWMapParser&) = delete;
    ~TWMapParser();

    // Reads a level map (file names joined to "file.baseDataDirectory") in
    // place of the previous one and files its objects by category. A map
    // whose "ShowStaticCollision" is true gets a new static-collision
    // drawing. The caller opens the file and checks that it opened.
    // levelDirectory is the folder of the map file: the level's own resource
    // lists ("resDir:") are found there. Empty means the data folder. What
    // of the map is skipped or refused goes to report when one is given.
    std::istream& readMapData(std::istream& in, const std::string& levelDirectory = std::string(),
                              Misc::FileProblemReport* report = nullptr);
    // Builds the level into the world: the world is emptied and bounded,
    // then come the static walls, every level object, the wall colours and
    // tiles, the signal wiring and the link pass. The parser keeps no
    // pointer to the world after the call. Objects beyond the limits that
    // the whole level shows (LevelAdmission) are not built, and report hears
    // of them when one is given.
    void buildWorld(World::GameWorld& world, Misc::FileProblemReport* report = nullptr);
    // Forgets the level: map data, category index, signals, created objects.
    // The tile and static-collision renderables stay (the world holds them).
    void reset();

    const Map::MapData& getMapData() const { return mapData; }
    const std::shared_ptr<Map::MapProfile>& getProfile() const { return profile; }
    // The map objects of a category by id; null for a name that is no
    // category.
    const ObjectsById* getCategoryObjects(const std::string& category) const;
    // The world objects of the level built last, by map-object id (until
    // reset).
    const WorldObjectsById& getWorldObjects() const { return worldObjectsById; }
    // Null for a tile type the profile does not have.
    const TileTypeData* getTileType(const std::string& typeName) const;
    const std::shared_ptr<Render::TilesetLayerMap>& getTilesetLayers() const { return tilesetLayers; }
    // Empty unless the current map shows its static collision.
    const std::shared_ptr<Render::Renderable>& getStaticCollisionRenderable() const {
        return staticCollisionRenderable;
    }

private:
    void registerCategory(const std::string& name);
    void registerTileTypes();
    void fileObject(const std::shared_ptr<Map::MapObject>& object);
    void clearCategories();

    void buildStaticCollision();
    void buildWall(int wallType, const Map::MapObject& mapObject, StaticCollisionDisplay* display);
    void loadCategory(const std::string& category, const ObjectFactoryRegistry* factories);
    void loadMarkers(const ObjectFactoryRegistry* factories);
    void buildWallColors();
    void buildTiles();
    void resolveLinks();
    void registerObject(const Map::MapObject& mapObject, const CreatedObject& created);

    std::shared_ptr<Map::MapProfile> profile;
    Map::MapData mapData;
    Container::Map<std::string, ObjectsById> objectsByType;
    World::GameWorld* world;  // set only while buildWorld runs
    std::unique_ptr<LevelAdmission> admission;  // set only while buildWorld runs
    std::shared_ptr<Render::TilesetLayerMap> tilesetLayers;
    Container::Map<std::string, TileTypeData> tileTypes;
    std::shared_ptr<Render::Renderable> staticCollisionRenderable;
    WorldObjectsById worldObjectsById;
    Container::Map<std::uint32_t, std::shared_ptr<SelfParsingObject>> objectsWithLinks;
    SignalParser signalParser;
};

}  // namespace TWMap
}  // namespace Project
