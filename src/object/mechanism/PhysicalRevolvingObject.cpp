/*
 * Implements the revolving base. parse reads the pivot, starting angle and sprite from the map
 * object, then the settable properties and the type data, and runs the mechanism's own parse last.
 * Type data is built once per type name into a table that every instance shares for the whole run,
 * so later objects of a known type reuse the first object's result without reading the meta text
 * again. addedToWorld wraps the body the subclass made in a sprite renderable, and updatePhase6
 * moves that renderable to the body each frame.
 */
#include "object/mechanism/PhysicalRevolvingObject.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "foundation/container/Map.h"
#include "foundation/property/Property.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/render/PhysicsBodySpriteRenderable.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

namespace {

// A function-local static, built on first use; one table serves every object and type, and nothing
// in this file removes entries.
Container::Map<std::string, PhysicalRevolvingObject::MapObjectTypeData>& typeDataByName() {
    static Container::Map<std::string, PhysicalRevolvingObject::MapObjectTypeData> table;
    return table;
}

}  // namespace

PhysicalRevolvingObject::PhysicalRevolvingObject() : pivot(), startAngle(), shapeList(), sprite(), renderable() {}

PhysicalRevolvingObject::~PhysicalRevolvingObject() {}

const PhysicalRevolvingObject::MapObjectTypeData* PhysicalRevolvingObject::findTypeData(
    const std::string& typeName) {
    return typeDataByName().getPointer(typeName);
}

void PhysicalRevolvingObject::parse(TWMap::ParseContext& context) {
    const Map::MapObject& mapObject = *context.mapObject;
    pivot = mapObject.getPosition();
    startAngle = mapObject.getRotation();
    sprite = Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, mapObject.getSpriteName());
    loadProperties(mapObject);
    loadTypeData(mapObject);
    Mechanism::parse(context);
}

// Data is built only the first time a type name is seen. A type without meta text, or without the
// key, still gets an entry, and its list is null. Without an object type nothing is cached or
// applied, so shapeList keeps its previous value.
void PhysicalRevolvingObject::loadTypeData(const Map::MapObject& mapObject) {
    const std::shared_ptr<Map::ObjectType>& type = mapObject.getObjectType();
    if (!type) return;
    const std::string& name = type->getName();
    // Keyed by name, so two types with the same name share the first one's data.
    if (!typeDataByName().getPointer(name)) {
        Property::PropertyTable table;
        // Registering the key before reading makes find() below non-null even when the meta text
        // lacks it.
        table.addString("shapeList:", std::string());
        const std::string meta = type->getMeta();
        if (!meta.empty()) {
            std::istringstream in(meta);
            table.read(in, std::string());
        }
        MapObjectTypeData data;
        const std::string listName = table.find("shapeList:")->getValueText();
        if (!listName.empty()) {
            data.shapeList = Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, listName);
        }
        typeDataByName().set(name, data);
    }
    // Applied for every object, whether the entry was just built or already cached.
    applyTypeData(*typeDataByName().getPointer(name));
}

void PhysicalRevolvingObject::applyTypeData(const MapObjectTypeData& data) {
    // A null or empty type list leaves the object's current shapeList unchanged.
    if (data.shapeList && !data.shapeList->isEmpty()) shapeList = data.shapeList;
}

Math::Angle PhysicalRevolvingObject::getBodyAngle() const {
    std::shared_ptr<Physics::PhysicsBody> body = getBody();
    // A body that exists but is no longer valid also falls back to the starting angle.
    return body && body->isValid() ? body->getAngle() : startAngle;
}

void PhysicalRevolvingObject::addedToWorld(World::GameWorld& world) { createRenderable(world); }

void PhysicalRevolvingObject::createRenderable(World::GameWorld& world) {
    std::shared_ptr<Physics::PhysicsBody> body = getBody();
    // Both the subclass's body and a sprite are required; without them no renderable exists and
    // updatePhase6 does nothing.
    if (!body || !sprite) return;
    renderable = std::make_shared<Render::PhysicsBodySpriteRenderable>();
    renderable->setSprite(sprite);
    renderable->setBody(body);
    // The depth setting is read once here; a later settings change does not affect this
    // renderable.
    renderable->getRenderState().setDepth(Setting::findSetting("render.objectDepth").getDouble());
    renderable->syncToBody(false);
    // The box of the unturned sprite at the pivot; the circle about the
    // pivot through its farthest corner holds it at every angle.
    const Spatial::AlignedBox2D box = renderable->getSpriteInstance().getBounds(*sprite, pivot);
    // Example: a box from (-10,-20) to (30,20) about pivot (0,0) gives corner distances of about
    // 22.4, 22.4, 36.1 and 36.1, so the radius is about 36.1.
    double radius = 0.0;
    for (const Math::Vector2& corner :
         {Math::Vector2(box.getMinX(), box.getMinY()), Math::Vector2(box.getMinX(), box.getMaxY()),
          Math::Vector2(box.getMaxX(), box.getMinY()), Math::Vector2(box.getMaxX(), box.getMaxY())}) {
        radius = std::max(radius, (corner - pivot).length());
    }
    // The circle is fixed at the pivot, so it needs no update as the body turns.
    Spatial::ShapeList bounds("bounds");
    bounds.addShape(Spatial::Circle(pivot, radius), "bounds");
    world.addBoundedRenderable(renderable, false, bounds, Math::Vector2());
}

void PhysicalRevolvingObject::updatePhase6(World::PhaseContext&) {
    if (renderable) renderable->syncToBody(false);
}

}  // namespace TWObject
}  // namespace Project
