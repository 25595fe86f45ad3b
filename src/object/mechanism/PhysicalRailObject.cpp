/*
 * Provides the shared rail machinery for a platform on a straight segment: per-type data, the
 * platform body, its sprite and rail renderables, and end sounds. Type data is read once per
 * object type name from the type's meta text into a static table and applied on every load.
 * Per-object RenderRail and SoundMap values then override it. Subclasses create the platform body
 * and pass it to setPlatformBody before calling addedToWorld, which builds the renderables. Phase
 * 4 plays an end sound when the platform reaches that end after being clear of both, and phase 6
 * keeps the sprite on the body.
 */
#include "object/mechanism/PhysicalRailObject.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "foundation/audio/AudioPlayParams.h"
#include "foundation/audio/Sound.h"
#include "foundation/container/Map.h"
#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/Property.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourcePathMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapData.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "level/property/MapObjectLinkProperty.h"
#include "object/mechanism/RailRenderable.h"

namespace Project {
namespace TWObject {

namespace {

// Within this many world units of an end the platform is at that end.
const double endTolerance = 0.0001;
// The pool's size comes from the configuration; a count that no sound card
// offers only wastes names.
const int maxRailSources = 64;

// Example: a setting of 0 gives 1 source, and 100 gives 64.
unsigned railSourceCount() {
    const int count = Setting::findSetting("railObject.numMultiSources").getInt();
    return static_cast<unsigned>(std::max(1, std::min(count, maxRailSources)));
}

// Built on first use and shared by every rail object, keyed by object type name.
Container::Map<std::string, PhysicalRailObject::MapObjectTypeData>& typeDataByName() {
    static Container::Map<std::string, PhysicalRailObject::MapObjectTypeData> table;
    return table;
}

// Defaults are registered first, and the type's meta text, read as a property table, overrides
// them. Each key keeps the property type it was added with, which the casts below rely on.
PhysicalRailObject::MapObjectTypeData readTypeData(const Map::ObjectType& type) {
    Property::PropertyTable table;
    table.addString("shapeList:", std::string());
    table.addString("soundMap:", std::string());
    table.addBool("renderRail:", true);
    table.addString("depthSetting:", "render.objectDepth");
    table.addDouble("defaultSpeed:", Setting::findSetting("railObject.defaultSpeed").getDouble());
    const std::string meta = type.getMeta();
    if (!meta.empty()) {
        std::istringstream in(meta);
        table.read(in, std::string());
    }
    PhysicalRailObject::MapObjectTypeData data;
    const std::string shapeListName = table.find("shapeList:")->getValueText();
    // An empty name leaves the data without a shape list.
    if (!shapeListName.empty()) {
        data.shapeList = Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, shapeListName);
    }
    std::string soundMapName = table.find("soundMap:")->getValueText();
    // A type that names no sound map gets the default rail sounds.
    if (soundMapName.empty()) soundMapName = "sound/mechanism/defaultRailObject";
    data.soundMap = Resource::findResourceAs<Resource::ResourcePathMap>(Resource::pathMapType, soundMapName);
    data.renderRail = std::static_pointer_cast<Property::BoolProperty>(table.find("renderRail:"))->getValue();
    data.defaultSpeed = std::static_pointer_cast<Property::DoubleProperty>(table.find("defaultSpeed:"))->getValue();
    data.depthSetting = table.find("depthSetting:")->getValueText();
    return data;
}

}  // namespace

// The glow alpha is the speed factor's share of the maximum, clamped to 1: 1.5 of 3 gives 0.5, 4
// of 3 gives 1, and a factor at or below 0 gives 0. A maximum not above zero gives 1 for any
// positive factor, and the negated tests also send NaN into these branches.
float railGlowAlpha(double speedFactor, double maxFactor) {
    if (!(maxFactor > 0.0)) return speedFactor > 0.0 ? 1.0f : 0.0f;
    const double ratio = speedFactor / maxFactor;
    if (!(ratio > 0.0)) return 0.0f;
    return static_cast<float>(std::min(ratio, 1.0));
}

PhysicalRailObject::MapObjectTypeData::MapObjectTypeData()
    : shapeList(), soundMap(), renderRail(true), defaultSpeed(0.0), depthSetting("render.objectDepth") {}

PhysicalRailObject::PhysicalRailObject()
    : shapeList(),
      sprite(),
      rotation(),
      position(),
      depth(0.0),
      soundPool(railSourceCount(), 0),
      endSounds(),
      soundReady(false),
      playSoundReadyDist(Setting::findSetting("railObject.playSoundReadyDist")),
      maxGlowRailSpeedFactor(Setting::findSetting("railObject.maxGlowRailSpeedFactor")),
      body(),
      bodyRenderable(),
      railRenderable() {}

PhysicalRailObject::~PhysicalRailObject() {}

double PhysicalRailObject::getMaxGlowRailSpeedFactor() const { return maxGlowRailSpeedFactor.getDouble(); }

// Returns null for a type that no object has loaded yet.
const PhysicalRailObject::MapObjectTypeData* PhysicalRailObject::findTypeData(const std::string& typeName) {
    return typeDataByName().getPointer(typeName);
}

void PhysicalRailObject::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    position = mapObject.getPosition();
    rotation = mapObject.getRotation();
    sprite = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, mapObject.getSpriteName());
    // A zero-length segment at the position is the rail until a shape list or link replaces it.
    // Position and rotation are set first because subclasses place the rail from them while
    // loadMapObject runs.
    setSegment(Spatial::LineSegment2D(position, position));
    loadMapObject(mapObject);
    Mechanism::parse(context);
}

// An object without a type gets neither type data nor its own overrides.
void PhysicalRailObject::loadMapObject(const Map::MapObject& mapObject) {
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    if (!type) return;
    const std::string& name = type->getName();
    if (!typeDataByName().getPointer(name)) typeDataByName().set(name, readTypeData(*type));
    applyTypeData(mapObject, *typeDataByName().getPointer(name));

    bool ownRenderRail = false;
    if (TWMap::readMapObjectBool(mapObject, "RenderRail", ownRenderRail)) renderRail = ownRenderRail;
    std::string soundMapName;
    // An empty or unknown sound map name keeps the type's end sounds.
    if (TWMap::readMapObjectString(mapObject, "SoundMap", soundMapName) && !soundMapName.empty()) {
        std::shared_ptr<const Resource::ResourcePathMap> soundMap =
            Resource::findResourceAs<Resource::ResourcePathMap>(Resource::pathMapType, soundMapName);
        if (soundMap) loadEndSounds(*soundMap);
    }
}

void PhysicalRailObject::applyTypeData(const Map::MapObject&, const MapObjectTypeData& data) {
    if (data.shapeList) setShapeList(data.shapeList);
    renderRail = data.renderRail;
    // The depth is looked up by the setting name the type gave, which defaults to
    // render.objectDepth.
    depth = Setting::findSetting(data.depthSetting).getDouble();
    if (data.soundMap) loadEndSounds(*data.soundMap);
}

void PhysicalRailObject::setShapeList(const std::shared_ptr<const Spatial::ShapeList>& list) { shapeList = list; }

std::shared_ptr<const Texture::Sprite> PhysicalRailObject::getRailSprite() const {
    return std::shared_ptr<const Texture::Sprite>();
}

// The body's position is projected onto the rail and measured from the start; without a body the
// result is 0.
double PhysicalRailObject::getRailPosition() const {
    if (!body) return 0.0;
    return (body->getPosition() - getStart()).dot(getUnitDirection());
}

// Both end tests call the virtual getRailPosition, so a subclass that caches the position is
// judged by its cache.
bool PhysicalRailObject::isAtStart() const { return getRailPosition() <= endTolerance; }

bool PhysicalRailObject::isAtFinish() const { return getLength() - endTolerance <= getRailPosition(); }

void PhysicalRailObject::playSound(int index) {
    // Index 0 is the start sound and 1 the finish sound; any other index, or no body, plays
    // nothing.
    if (!body || index < 0 || index > 1) return;
    soundPool.play(endSounds[index], Audio::AudioPlayParams(body->getPosition()));
}

bool PhysicalRailObject::hasEndSound(int index) const { return index >= 0 && index <= 1 && endSounds[index]; }

// A map without a key clears that end's sound, so loading a map replaces both sounds.
void PhysicalRailObject::loadEndSounds(const Resource::ResourcePathMap& soundMap) {
    const char* const keys[2] = {"start", "finish"};
    for (int i = 0; i < 2; ++i) {
        const std::string* name = soundMap.getPointer(keys[i]);
        endSounds[i] = name ? Resource::findResourceAs<Audio::Sound>(Resource::soundType, *name)
                            : std::shared_ptr<const Audio::Sound>();
    }
}

void PhysicalRailObject::syncBodyRenderable() {
    if (bodyRenderable) bodyRenderable->syncToBody(false);
}

void PhysicalRailObject::setPlatformBody(const std::shared_ptr<Physics::PhysicsBody>& platform) {
    body = platform;
    if (body) addBody(body);
}

// Keeps the current glow factor's first value and sets only the alpha from the speed factor.
void PhysicalRailObject::setRailGlow(double speedFactor) {
    if (!railRenderable) return;
    OpenGL::ColorPack& colors = railRenderable->getRenderState().getColorPack();
    colors.setGlowFactor(colors.getGlowFactor(), railGlowAlpha(speedFactor, getMaxGlowRailSpeedFactor()));
}

std::shared_ptr<const Spatial::ShapeList> PhysicalRailObject::findCustomShapeList(const Map::MapObject& mapObject,
                                                                                  const std::string& customTypeName) {
    std::string name;
    // Only objects whose type is exactly the custom type and that carry a ShapeList string
    // qualify.
    if (!mapObject.getObjectType() || mapObject.getObjectType()->getName() != customTypeName ||
        !TWMap::readMapObjectString(mapObject, "ShapeList", name)) {
        return std::shared_ptr<const Spatial::ShapeList>();
    }
    std::shared_ptr<const Spatial::ShapeList> list =
        Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, name);
    // A name with no such resource yields a new list built from the name alone, never null.
    return list ? list : std::make_shared<const Spatial::ShapeList>(name);
}

std::shared_ptr<const Spatial::SpatialObject2D> PhysicalRailObject::findLinkedRail(
    const TWMap::ParseContext& context) {
    Property::MapObjectLink link;
    // The link needs both the object and the map data and a non-negative object id. The linked
    // object's shape is returned as it is and may itself be empty.
    if (!context.mapObject || !context.mapData ||
        !TWMap::readMapObjectLink(*context.mapObject, "Rail", link) || link.objectId < 0) {
        return std::shared_ptr<const Spatial::SpatialObject2D>();
    }
    std::shared_ptr<Map::MapObject> linked = context.mapData->getObject(static_cast<std::uint32_t>(link.objectId));
    if (!linked) return std::shared_ptr<const Spatial::SpatialObject2D>();
    return linked->getShape();
}

void PhysicalRailObject::addedToWorld(World::GameWorld& world) {
    createBodyRenderable(world);
    createRailRenderable(world);
}

void PhysicalRailObject::createBodyRenderable(World::GameWorld& world) {
    // Without a sprite or a platform body no sprite renderable is made, so subclasses must set the
    // body before this runs.
    if (!sprite || !body) return;
    bodyRenderable = std::make_shared<Render::PhysicsBodySpriteRenderable>();
    bodyRenderable->setSprite(sprite);
    bodyRenderable->setBody(body);
    bodyRenderable->getRenderState().setDepth(depth);
    syncBodyRenderable();
    const Spatial::AlignedBox2D box = bodyRenderable->getSpriteInstance().getBounds(*sprite, getStart());
    // The bounds are the sprite's box at the rail start, swept along the rail direction so that
    // they span the platform's travel.
    world.addBoundedRenderable(bodyRenderable, false,
                               Spatial::ShapeList(Spatial::sweptBounds(box, getRailDirection()), "bounds"),
                               Math::Vector2());
}

void PhysicalRailObject::createRailRenderable(World::GameWorld& world) {
    if (!renderRail) return;
    railRenderable = std::make_shared<TWRender::RailRenderable>();
    railRenderable->setSegment(getSegment());
    railRenderable->setSprite(getRailSprite());
    // The rail draws at the background depth setting, not at the type's depth used for the
    // platform.
    railRenderable->getRenderState().setDepth(Setting::findSetting("render.bgObjectDepth2").getDouble());
    const Spatial::AlignedBox2D bounds(railRenderable->getBounds());
    world.addBoundedRenderable(railRenderable, false, Spatial::ShapeList(bounds, "bounds"), Math::Vector2());
}

void PhysicalRailObject::updatePhase4(World::PhaseContext&) {
    if (!body || !body->isValid()) return;
    // Example: length 10 and a ready distance of 0.5 arm the sound only while 0.5 <= d <= 9.5.
    // Reaching 0 then plays the start sound once, and the sound is not armed again until the
    // platform is back inside that range. A rail shorter than twice the distance never arms.
    if (soundReady) {
        if (isAtStart()) {
            playSound(0);
            soundReady = false;
        } else if (isAtFinish()) {
            playSound(1);
            soundReady = false;
        }
    }
    if (!soundReady) {
        const double d = getRailPosition();
        const double r = playSoundReadyDist.getDouble();
        soundReady = r <= d && d <= getLength() - r;
    }
}

// Moves the sprite to where the body ended up this step.
void PhysicalRailObject::updatePhase6(World::PhaseContext&) { syncBodyRenderable(); }

}  // namespace TWObject
}  // namespace Project
