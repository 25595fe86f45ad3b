/*
 * Builds an energy gate from its map object and switches it by its signal. parse copies the shape,
 * reads the type's cached data and makes a renderable that follows the gate's own look.
 * addedToWorld then makes the static body from that shape and hands the renderable to the world.
 * Each step, phase 2 turns the body on or off when the signal changes it, and phase 6 writes the
 * on state, time and scroll into the look.
 */
#include "object/zone/EnergyGate.h"

#include <sstream>

#include "foundation/container/Map.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/setting/SettingHandle.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/map/SignalParser.h"
#include "level/parser/ParseContext.h"
#include "object/zone/EnergyGateRenderable.h"

namespace Project {
namespace TWObject {

namespace {

// Empty when the table has no such property; typeData adds each key it reads beforehand, so it
// yields the parsed or default text.
std::string readString(const Property::PropertyTable& table, const char* name) {
    std::shared_ptr<Property::Property> property = table.find(name);
    return property ? property->getValueText() : std::string();
}

}  // namespace

const EnergyGate::MapTypeData& EnergyGate::typeData(const std::string& typeName, const std::string& meta) {
    // Keyed by type name alone: only the first call for a name parses meta, and later calls get
    // the stored data whatever meta they pass.
    static Container::Map<std::string, MapTypeData>* types = new Container::Map<std::string, MapTypeData>();
    if (const MapTypeData* known = types->getPointer(typeName)) return *known;
    Property::PropertyTable table;
    table.addString("backSprite:", "");
    table.addString("frontSprite:", "");
    table.addString("mask:", "");
    std::istringstream in(meta);
    table.read(in, std::string());
    MapTypeData data;
    data.backSprite = readString(table, "backSprite:");
    data.frontSprite = readString(table, "frontSprite:");
    data.mask = Collision::parseCollisionCategories(readString(table, "mask:"));
    types->set(typeName, data);
    // Looked up again so the reference is to the stored entry, not to the local data.
    return *types->getPointer(typeName);
}

EnergyGate::EnergyGate() : position(), body(), fixtureDef(), shape(), renderable(), bodyOn(false), look() {}

EnergyGate::~EnergyGate() {
    // The world may keep drawing the renderable a little longer.
    if (renderable) renderable->follow(nullptr);
}

void EnergyGate::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    position = mapObject.getPosition();
    std::shared_ptr<const Spatial::SpatialObject2D> mapShape = mapObject.getShape();
    // A clone of its own: addedToWorld moves it for a moment, and the renderable draws from this
    // same shape.
    if (mapShape) shape = std::shared_ptr<Spatial::SpatialObject2D>(mapShape->clone());
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    MapTypeData data;
    // Without an object type the data stays default: no sprite names and a mask of 0.
    if (type) data = typeData(type->getName(), type->getMeta());
    // The definition is changed, never replaced: a subclass may have set
    // flags on it already.
    fixtureDef.getFilter().maskBits = data.mask;
    std::shared_ptr<const Texture::Sprite> back =
        Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, data.backSprite);
    std::shared_ptr<const Texture::Sprite> front =
        Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, data.frontSprite);
    // A renderable from an earlier parse stops following this gate's look before it is replaced.
    if (renderable) renderable->follow(nullptr);
    renderable = std::make_shared<EnergyGateRenderable>(back, front, shape);
    // The renderable reads its scroll from the look it follows, so the look takes the renderable's
    // rate for phase 6 to advance the scroll.
    look.scrollRate = renderable->getScrollRate();
    renderable->follow(&look);
    std::shared_ptr<TWSignal::SignalReceiver> receiver =
        std::dynamic_pointer_cast<TWSignal::SignalReceiver>(context.object);
    if (context.signalParser) context.signalParser->addReceiver(mapObject.getId(), receiver, std::string());
}

void EnergyGate::addedToWorld(World::GameWorld& world) {
    // Without a shape the gate gets neither a body nor a drawing.
    if (!shape) return;
    Physics::BodyDef def;
    def.setPosition(position);
    body = world.getPhysicsWorld().createBody(def);
    if (!body) return;
    fixtureDef.getFilter().categoryBits = Collision::CategoryWall;
    fixtureDef.setFriction(Setting::findSetting("enGate.defaultFriction").getFloat());
    // Fixtures are given relative to the body: with the body at (100, 50) a vertex at (110, 50)
    // goes in as (10, 0); the shape is then moved back for the renderable and the box below.
    shape->translate(Math::Vector2() - position);
    body->addShape(*shape, fixtureDef);
    shape->translate(position);
    addBody(body);
    // Starts from the body's own state, so the first phase 2 switches it only when the signal
    // disagrees.
    bodyOn = body->isActive();
    if (!renderable) return;
    // The drawing box is the shape's box grown on every side by the widest sprite: sprites 32 and
    // 48 wide grow it by 48.
    double margin = 0.0;
    for (const Texture::Sprite* sprite : {renderable->getBackSprite(), renderable->getFrontSprite()}) {
        if (sprite && sprite->getWidth() > margin) margin = sprite->getWidth();
    }
    Spatial::AlignedBox2D box(*shape);
    box.growBy(margin, margin);
    world.addBoundedRenderable(renderable, false, Spatial::ShapeList(box, std::string()), Math::Vector2());
}

bool EnergyGate::inPhase2() const { return true; }

void EnergyGate::updatePhase2(World::PhaseContext&) {
    if (!body) return;
    const bool on = !hasSenders() || isSignalOn();
    if (on == bodyOn) return;
    // An invalid body is recorded as off and left alone; while the gate should be on, each later
    // step checks again.
    if (!body->isValid()) {
        bodyOn = false;
        return;
    }
    body->setActive(on);
    // Read back from the body rather than assumed.
    bodyOn = body->isActive();
}

bool EnergyGate::inPhase6() const { return true; }

void EnergyGate::updatePhase6(World::PhaseContext& context) {
    if (!renderable) return;
    // From now on the renderable works out the pulse and alpha from this look.
    look.updated = true;
    look.on = bodyOn;
    if (!bodyOn) return;
    const World::GameWorld* world = World::GameWorld::getInstance();
    look.time = world ? world->getTime().getSeconds() : 0.0;
    // While on, scroll grows by step seconds times rate: 0.02 s at 50 units a second adds 1. While
    // off, time and scroll stay put.
    look.scroll += context.getTime().getSeconds() * look.scrollRate;
}

// Asks the body itself, unlike bodyOn.
bool EnergyGate::isOn() const { return body && body->isValid() && body->isActive(); }

}  // namespace TWObject
}  // namespace Project
