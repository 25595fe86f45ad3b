/*
 * Builds a level in two stages. readMapData reads the map and files each object under every
 * registered category its type is a kind of, so one object can sit in several categories.
 * buildWorld then walks those lists in a fixed order: walls, the loader categories through the
 * factory registry, wall colours, then tiles. Every object must pass LevelAdmission before it is
 * built. Created objects are parsed, then the signals are wired and the links resolved. The world
 * pointer and the admission object exist only during buildWorld; the category index, tile types
 * and created-object maps last until the next read or reset.
 */
#include "level/parser/TWMapParser.h"

#include <sstream>

#include "foundation/container/Set.h"
#include "foundation/container/Vector.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/ColorPackProperty.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/FixtureDef.h"
#include "geometry/world/WorldObject.h"
#include "graphics/render/RenderLayerNames.h"
#include "graphics/render/SolidColorRenderable.h"
#include "graphics/render/TilesetLayerMap.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/MapProfile.h"
#include "level/map/MapTileObject.h"
#include "level/map/ObjectType.h"
#include "level/map/Tileset.h"
#include "level/parser/LevelAdmission.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ObjectFactoryRegistry.h"
#include "level/parser/SelfParsingObject.h"
#include "level/parser/StaticCollisionDisplay.h"
#include "level/parser/StaticWallTypes.h"

namespace Project {
namespace TWMap {

namespace {

// The categories the loaders build, in creation order ("Marker" is handled
// by the parser itself). With the six wall types, "WallColor" and "Tile",
// which the parser builds, they are every category the index files objects
// under.
const char* const loaderCategories[] = {"StaticFixture",      "SpawnPipe",
                                        "AnchorableFixture",  "Marker",
                                        "Holdable",           "WeaponStand",
                                        "PlatformDenialZone", "LevelFinishZone",
                                        "DisplayObject",      "DataTrigger",
                                        "CustomAnimObject",   "CustomAnimTrigger",
                                        "SignalComponent",    "SignalStatusSender",
                                        "EnergyGate",         "SignalDisplay",
                                        "Manipulator",        "Switch",
                                        "Mechanism",          "SignalTrigger"};

// The categories whose objects may share a place without limit: logic and
// markers, which neither collide nor draw. Every other category is a kind
// of its own for LevelAdmission's stack count (what is only drawn piles
// least), and the walls of all six types one more.
const char* const freelyStackedCategories[] = {"Marker",          "DataTrigger",        "CustomAnimTrigger",
                                               "SignalComponent", "SignalStatusSender", "Manipulator"};
// The one stack kind shared by all six wall types, so LevelAdmission counts walls as a single kind
// rather than six.
const char* const wallKind = "StaticCollision";

// Gives the empty kind for the freely stacked categories and the category's own name for any
// other; for example, "Manipulator" gives "" and "Switch" gives "Switch".
std::string stackKind(const std::string& category) {
    for (const char* free : freelyStackedCategories) {
        if (category == free) return std::string();
    }
    return category;
}

const char* const tileCategory = "Tile";
const char* const wallColorCategory = "WallColor";
const char* const markerCategory = "Marker";
const char* const renderTypeKey = "renderType:";

std::string settingText(const std::string& key) { return Setting::findSetting(key).getString(); }

double settingDouble(const std::string& key, double fallback) {
    return Setting::findSetting(key).getDoubleOr(fallback);
}

// Gives an empty pointer when no resource manager is registered or when the named resource is not
// a Sprite.
std::shared_ptr<const Texture::Sprite> findSprite(const std::string& name) {
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (!resources) return std::shared_ptr<const Texture::Sprite>();
    return std::dynamic_pointer_cast<const Texture::Sprite>(resources->getResource(0, name));
}

}  // namespace

// mapData is built from profile. This works because profile is declared before mapData and so is
// initialised first; swapping those members would hand mapData a pointer that is not yet
// constructed.
TWMapParser::TWMapParser()
    : profile(std::make_shared<Map::MapProfile>(settingText("map.mapProfileFile"))),
      mapData(profile),
      world(nullptr),
      tilesetLayers(std::make_shared<Render::TilesetLayerMap>()) {
    // The index knows only the names registered here. fileObject never adds a category, so a type
    // outside all of them is not filed.
    for (int wallType = 0; wallType < staticWallTypeCount; ++wallType) registerCategory(wallTypeName(wallType));
    for (const char* name : loaderCategories) registerCategory(name);
    registerCategory(wallColorCategory);
    registerCategory(tileCategory);
    registerTileTypes();
}

TWMapParser::~TWMapParser() {}

void TWMapParser::registerCategory(const std::string& name) { objectsByType.add(name, ObjectsById()); }

// The type "Tile" and its descendants, breadth-first; each type's meta text
// may choose its render pass as < renderType: {light} >.
void TWMapParser::registerTileTypes() {
    // Without a "Tile" type in the profile, no tile type is registered and buildTiles adds no
    // layers.
    std::shared_ptr<Map::ObjectType> root = profile->findType(tileCategory);
    if (!root) return;
    Property::PropertyTable table;
    Container::Vector<std::shared_ptr<Map::ObjectType>> queue;
    // A type reached twice through the child lists is queued only once, because seen.add answers
    // false for a pointer already present.
    Container::Set<const Map::ObjectType*> seen;
    queue.add(root);
    seen.add(root.get());
    // The loop iterates by index while appending, so the queue grows as children are found and the
    // loop stops once every reachable type is done. For example, Tile with children A and B visits
    // Tile, A, B, then A's children.
    for (std::uint32_t next = 0; next < queue.size(); ++next) {
        std::shared_ptr<Map::ObjectType> type = queue.get(next);
        // The table is shared by all iterations. The default is added before each read so that the
        // find below has an entry to dereference even when a type's meta text is empty.
        table.addString(renderTypeKey, "render");
        std::string meta = type->getMeta();
        if (!meta.empty()) {
            std::istringstream in(meta);
            table.read(in, std::string());
        }
        std::shared_ptr<Property::Property> renderType = table.find(renderTypeKey);
        tileTypes.set(type->getName(),
                      TileTypeData(type->getDepth(), Render::renderPassFromName(renderType->getValueText())));
        for (std::uint32_t i = 0; i < type->getChildCount(); ++i) {
            std::shared_ptr<Map::ObjectType> child = type->getChild(i);
            if (child && seen.add(child.get())) queue.add(child);
        }
    }
}

// An object whose type is a kind of two categories is filed under both and later built once for
// each. An object without a type is not filed at all.
void TWMapParser::fileObject(const std::shared_ptr<Map::MapObject>& object) {
    const std::shared_ptr<Map::ObjectType>& type = object->getObjectType();
    if (!type) return;
    for (auto& category : objectsByType) {
        if (type->isKindOf(category.first)) category.second.set(object->getId(), object);
    }
}

// Only the id maps are emptied. The registered category names survive from level to level.
void TWMapParser::clearCategories() {
    for (auto& category : objectsByType) category.second.clear();
}

// The order matters here: the old data and lists are cleared before the read, and filing runs
// after it so that every object already exists.
std::istream& TWMapParser::readMapData(std::istream& in, const std::string& levelDirectory,
                                       Misc::FileProblemReport* report) {
    mapData.clear();
    clearCategories();
    const std::string baseDirectory = settingText("file.baseDataDirectory");
    // An empty levelDirectory makes the base data directory serve as the level's own folder too.
    mapData.read(in, baseDirectory, levelDirectory.empty() ? baseDirectory : levelDirectory, report);
    Iterator::Iterator<std::shared_ptr<Map::MapObject>> objects = mapData.getObjects();
    while (objects.hasNext()) fileObject(objects.next());

    // Reset first, so that a map without the flag does not keep the previous level's drawing.
    staticCollisionRenderable.reset();
    std::shared_ptr<Property::Property> show = mapData.findMapProperty("ShowStaticCollision");
    // A "ShowStaticCollision" property of any type other than BoolProperty counts as false, as
    // does a missing registry.
    const Property::BoolProperty* flag = dynamic_cast<const Property::BoolProperty*>(show.get());
    ObjectFactoryRegistry* factories = ObjectFactoryRegistry::getInstance();
    if (flag && flag->getValue() && factories) {
        staticCollisionRenderable = factories->createStaticCollisionRenderable();
    }
    return in;
}

void TWMapParser::buildWorld(World::GameWorld& target, Misc::FileProblemReport* report) {
    world = &target;
    // Admission spans one build. It is created here from the map size, consulted by every builder,
    // and reported and dropped at the end of the call.
    admission.reset(new LevelAdmission(mapData.getMapWidth(), mapData.getMapHeight()));
    world->clear();
    world->getCollisionManager().setBounds(mapData.getBounds());

    // Walls are admitted and built before any loader category. The loaderCategories array order is
    // the creation order, and "Marker" is handled in place by loadMarkers.
    buildStaticCollision();
    const ObjectFactoryRegistry* factories = ObjectFactoryRegistry::getInstance();
    for (const char* category : loaderCategories) {
        if (std::string(category) == markerCategory) {
            loadMarkers(factories);
        } else {
            loadCategory(category, factories);
        }
    }
    buildWallColors();
    buildTiles();
    // wire runs once every loader and parse call has registered its senders and receivers, and
    // before resolveLinks. clear then drops this level's wiring data.
    signalParser.wire();
    resolveLinks();
    signalParser.clear();
    // The drawing is added only now, after buildStaticCollision has filled it.
    if (staticCollisionRenderable) world->addRenderable(staticCollisionRenderable, true);
    if (report) admission->tell(*report);
    admission.reset();
    // The world pointer is cleared so that it never outlives the call.
    world = nullptr;
}

// The profile, tileTypes, tilesetLayers and the static-collision renderable stay. admission is
// already null outside buildWorld.
void TWMapParser::reset() {
    mapData.clear();
    clearCategories();
    signalParser.clear();
    world = nullptr;
    worldObjectsById.clear();
    objectsWithLinks.clear();
}

const TWMapParser::ObjectsById* TWMapParser::getCategoryObjects(const std::string& category) const {
    return objectsByType.getPointer(category);
}

const TWMapParser::TileTypeData* TWMapParser::getTileType(const std::string& typeName) const {
    return tileTypes.getPointer(typeName);
}

// Every wall of the six types becomes a fixture of the world's static body;
// an object whose type reaches two wall types is built once for each.
void TWMapParser::buildStaticCollision() {
    // This is null when no drawing was made or when the game's renderable does not implement
    // StaticCollisionDisplay. Walls are still built then, only not drawn.
    StaticCollisionDisplay* display = dynamic_cast<StaticCollisionDisplay*>(staticCollisionRenderable.get());
    for (int wallType = 0; wallType < staticWallTypeCount; ++wallType) {
        const ObjectsById* walls = objectsByType.getPointer(wallTypeName(wallType));
        if (!walls) continue;
        for (const auto& entry : *walls) buildWall(wallType, *entry.second, display);
    }
}

void TWMapParser::buildWall(int wallType, const Map::MapObject& mapObject, StaticCollisionDisplay* display) {
    if (!admission->admit(mapObject, wallKind)) return;
    Physics::FixtureDef def;
    float friction = wallFriction(wallType);
    // Only the last type, "StaticColCustom", reads the object's "Friction". When the read fails,
    // custom keeps the table's 1.0 and friction is unchanged. For example, Friction 0.2 gives 0.2,
    // while an icy wall always gets 0.05.
    if (wallType == staticWallTypeCount - 1) {
        double custom = friction;
        if (readMapObjectDouble(mapObject, "Friction", custom)) friction = static_cast<float>(custom);
    }
    def.setFriction(friction);
    def.getFilter() = wallFilter(wallType);
    std::shared_ptr<const Spatial::SpatialObject2D> shape = mapObject.getShape();
    // The same shape goes to the world's static body and, when drawn, to this wall type's list.
    // The colour is set again for each wall, so the last admitted wall of a type sets that type's
    // one colour.
    world->addStaticShape(*shape, def);
    if (display) {
        display->addShape(wallType, *shape);
        display->setColor(wallType, mapObject.getObjectType()->getColorPack().getMainColor());
    }
}

void TWMapParser::loadCategory(const std::string& category, const ObjectFactoryRegistry* factories) {
    const ObjectsById* objects = objectsByType.getPointer(category);
    // A category is skipped silently when there is no registry or no factory for it, and its
    // objects stay unbuilt.
    if (!objects || !factories || !factories->hasFactory(category)) return;
    const bool signalComponent = category == "SignalComponent";
    const bool weaponStand = category == "WeaponStand";
    // The kind is computed once per category; it is empty for the freely stacked categories.
    const std::string kind = stackKind(category);
    for (const auto& entry : *objects) {
        const Map::MapObject& mapObject = *entry.second;
        if (!admission->admit(mapObject, kind)) continue;
        CreatedObject created = factories->create(category, mapObject);
        if (!created.object) continue;
        // A signal component's sender and receiver are registered before registerObject runs
        // parse. A weapon stand's sender is added only after parse.
        if (signalComponent) {
            if (created.sender) signalParser.addSender(mapObject, created.sender);
            // Receivers added here use the empty slot name.
            if (created.receiver) signalParser.addReceiver(mapObject.getId(), created.receiver, std::string());
        }
        registerObject(mapObject, created);
        if (weaponStand && created.sender) signalParser.addSender(mapObject, created.sender);
    }
}

// The player start places the world's marker "playerStart" and stands for
// the player in links; a custom marker places the marker it names.
void TWMapParser::loadMarkers(const ObjectFactoryRegistry* factories) {
    const ObjectsById* markers = objectsByType.getPointer(markerCategory);
    if (!markers) return;
    for (const auto& entry : *markers) {
        const Map::MapObject& mapObject = *entry.second;
        // Markers are admitted with the empty kind, the same kind stackKind gives "Marker".
        if (!admission->admit(mapObject, std::string())) continue;
        const std::string& typeName = mapObject.getObjectType()->getName();
        // Only the exact type names "PlayerStart" and "CustomMarker" act. Any other marker type is
        // admitted and then ignored.
        if (typeName == "PlayerStart") {
            world->setMarker("playerStart", mapObject.getPosition());
            std::shared_ptr<World::WorldObject> player =
                factories ? factories->getPlayerObject() : std::shared_ptr<World::WorldObject>();
            // Filing the player under the start's id lets links that name the player start reach
            // the player's object. Without a source, no entry is made.
            if (player) worldObjectsById.add(mapObject.getId(), player);
        } else if (typeName == "CustomMarker") {
            std::string name;
            // name starts empty and is used whatever the read returns.
            readMapObjectString(mapObject, "MarkerName", name);
            world->setMarker(name, mapObject.getPosition());
        }
    }
}

// The order is: the object goes on the link list, is parsed with a context whose worldObjectsById
// is null, is added to the world if it is a WorldObject, and finally has its slot listener's
// receivers registered under its id.
void TWMapParser::registerObject(const Map::MapObject& mapObject, const CreatedObject& created) {
    const std::shared_ptr<SelfParsingObject>& object = created.object;
    if (!object) return;
    std::uint32_t id = mapObject.getId();
    if (object->hasLinksToResolve()) objectsWithLinks.add(id, object);

    ParseContext context;
    context.mapObject = &mapObject;
    context.mapData = &mapData;
    context.signalParser = &signalParser;
    context.world = world;
    context.object = object;
    object->parse(context);

    // Only objects that are also WorldObjects enter the id map and the world.
    std::shared_ptr<World::WorldObject> worldObject = std::dynamic_pointer_cast<World::WorldObject>(object);
    if (worldObject) {
        worldObjectsById.add(id, worldObject);
        world->addObject(worldObject, true);
    }
    if (created.slotListener) signalParser.addReceivers(id, *created.slotListener);
}

// The level's wall colour fills the shapes of the "WallColor" objects; the
// renderable is there even without any.
void TWMapParser::buildWallColors() {
    // This renderable is made and added on every build, even when no "WallColor" object is
    // admitted.
    auto walls = std::make_shared<Render::SolidColorRenderable>();
    walls->getRenderState().setDepth(settingDouble("render.wallColorDepth", 0.0));
    std::shared_ptr<Property::Property> color = mapData.findMapProperty("WallColor");
    // Without a ColorPackProperty named "WallColor", the renderable keeps its default colours and
    // glow.
    if (const auto* pack = dynamic_cast<const Property::ColorPackProperty*>(color.get())) {
        walls->getLightingColors().setGlowColor(OpenGL::Color(1, 1, 1, 1));
        walls->getRenderState().setColorPack(pack->getValue());
    }
    const ObjectsById* objects = objectsByType.getPointer(wallColorCategory);
    if (objects) {
        for (const auto& entry : *objects) {
            if (admission->admit(*entry.second, wallColorCategory)) walls->addShape(*entry.second->getShape());
        }
    }
    walls->buildIndex();
    world->addRenderable(walls, true);
}

void TWMapParser::buildTiles() {
    // Cleared first because the same tilesetLayers object is reused for every level.
    tilesetLayers->clear();
    // One layer is added per registered tile type, whether or not the map uses it.
    for (const auto& type : tileTypes) {
        tilesetLayers->addLayer(type.first, type.second.depth, type.second.renderPass);
    }
    const ObjectsById* tiles = objectsByType.getPointer(tileCategory);
    std::shared_ptr<Map::Tileset> tileset;
    std::shared_ptr<const Texture::Sprite> sprite;
    if (tiles) {
        for (const auto& entry : *tiles) {
            const Map::MapTileObject* tile = dynamic_cast<const Map::MapTileObject*>(entry.second.get());
            if (!tile || !admission->admit(*tile, tileCategory)) continue;
            // The tileset and sprite are looked up again only when the tile's tileset name differs
            // from the last one loaded. For example, tiles from sets A, A, B, A cause three
            // lookups. After a failed lookup, tileset stays null, so the next tile looks up again.
            if (!tileset || tileset->getName() != tile->getTilesetName()) {
                tileset = mapData.getTileset(tile->getTilesetName());
                // A missing sprite still lets the tile be added with an empty sprite. A missing
                // tileset skips the tile.
                sprite = tileset ? findSprite(tileset->getSpriteName()) : std::shared_ptr<const Texture::Sprite>();
            }
            if (!tileset) continue;
            Container::Vector<Math::Vector2> tileVertices;
            for (std::uint32_t i = 0; i < tile->getTileVertexCount(); ++i) tileVertices.add(tile->getTileVertex(i));
            tilesetLayers->addTile(*tile->getShape(), tileVertices, tile->getObjectType()->getName(), sprite);
        }
    }
    world->addRenderable(tilesetLayers, true);
}

// Visits the objects in id order. Each gets a fresh context that, unlike the one in parse, carries
// worldObjectsById. An object whose map object mapData no longer has is skipped.
void TWMapParser::resolveLinks() {
    for (const auto& entry : objectsWithLinks) {
        std::shared_ptr<Map::MapObject> mapObject = mapData.getObject(entry.first);
        if (!mapObject) continue;
        ParseContext context;
        context.mapObject = mapObject.get();
        context.mapData = &mapData;
        context.signalParser = &signalParser;
        context.world = world;
        context.object = entry.second;
        context.worldObjectsById = &worldObjectsById;
        entry.second->resolveLinks(context);
    }
}

}  // namespace TWMap
}  // namespace Project
