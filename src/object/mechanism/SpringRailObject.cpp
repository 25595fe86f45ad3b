#include "object/mechanism/SpringRailObject.h"

#include "foundation/property/DoubleProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/DistanceJoint.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

namespace {

// How much farther behind the rest point than the rail's length the spring's
// anchor stands, world units.
const double springAnchorReach = 64.0;

}  // namespace

SpringRailObject::SpringRailObject()
    : springAnchorBody(),
      springDef(),
      spring(),
      frequency(std::make_shared<Property::DoubleProperty>("Frequency", 1.0)),
      dampingRatio(std::make_shared<Property::DoubleProperty>("DampingRatio", 0.0)) {
    frequency->setMinimum(0.01);
    dampingRatio->setMinimum(0.0);
    dampingRatio->setMaximum(1.0);
    addProperty(frequency);
    addProperty(dampingRatio);
}

SpringRailObject::~SpringRailObject() {}

std::shared_ptr<const Texture::Sprite> SpringRailObject::getRailSprite() const {
    return Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/mechanism/springRail");
}

void SpringRailObject::loadMapObject(const Map::MapObject& mapObject) {
    PhysicalRailObject::loadMapObject(mapObject);
    std::shared_ptr<const Spatial::ShapeList> list = findCustomShapeList(mapObject, "CustomSpringRailObject");
    if (list) setShapeList(list);
}

void SpringRailObject::parse(TWMap::ParseContext& context) {
    DynamicRailObject::parse(context);
    const Map::MapObject& mapObject = *context.mapObject;
    if (TWMap::assignMapObjectProperty(mapObject, *frequency)) {
        springDef.setFrequency(static_cast<float>(frequency->getValue()));
    }
    if (TWMap::assignMapObjectProperty(mapObject, *dampingRatio)) {
        springDef.setDampingRatio(static_cast<float>(dampingRatio->getValue()));
    }
}

void SpringRailObject::addedToWorld(World::GameWorld& world) {
    if (!isValid()) return;
    // Box2D keeps a distance joint at least its linear slop long, so a
    // spring of length 0 would fight that minimum at the rest point. The
    // anchor stands instead on the rail's line behind the rest point,
    // farther back than the rail is long, and the spring's length is that
    // distance: along the rail it is the same spring, pulling toward the
    // rest point in proportion to the distance from it.
    const Math::Vector2 rest = projectPoint(position);
    const double reach = getLength() + springAnchorReach;
    Physics::BodyDef def;
    def.setType(b2_staticBody).setPosition(rest - getUnitDirection() * reach).setAngle(rotation);
    Physics::PhysicsWorld& physics = world.getPhysicsWorld();
    springAnchorBody = physics.createBody(def);
    def.setType(b2_dynamicBody).setGravityScale(0.0f).setPosition(rest);
    std::shared_ptr<Physics::PhysicsBody> platform = physics.createBody(def);
    if (!springAnchorBody || !platform) {
        springAnchorBody.reset();
        return;
    }
    setPlatformBody(platform);
    if (shapeList) platform->addShapeList(*shapeList);
    springDef.setBodyA(springAnchorBody);
    springDef.setBodyB(platform);
    springDef.setLength(reach);
    spring = physics.createDistanceJoint(springDef);
    DynamicRailObject::addedToWorld(world);
}

bool SpringRailObject::isSpringOn() const { return !hasSenders() || isSignalOn(); }

void SpringRailObject::updatePhase2(World::PhaseContext&) {
    const std::shared_ptr<Physics::PhysicsBody>& platform = getPlatformBody();
    if (!platform || !springAnchorBody) return;
    const bool on = isSpringOn();
    if (springAnchorBody->isActive() == on) return;
    springAnchorBody->setActive(on);
    platform->setAwake(true);
}

void SpringRailObject::reset() { teleport(position); }

void SpringRailObject::teleport(const Math::Vector2& point) {
    const std::shared_ptr<Physics::PhysicsBody>& platform = getPlatformBody();
    if (!platform || !platform->isValid()) return;
    platform->setPosition(projectPoint(point));
    platform->setLinearVelocity(Math::Vector2(0, 0));
    platform->setAwake(true);
}

void SpringRailObject::propertyChanged(Property::Property& property) {
    if (spring) {
        if (&property == frequency.get()) {
            spring->setFrequency(static_cast<float>(frequency->getValue()));
        } else if (&property == dampingRatio.get()) {
            spring->setDampingRatio(static_cast<float>(dampingRatio->getValue()));
        }
    }
    if (getPlatformBody()) getPlatformBody()->setAwake(true);
}

double SpringRailObject::getFrequency() const { return frequency->getValue(); }

double SpringRailObject::getDampingRatio() const { return dampingRatio->getValue(); }

}  // namespace TWObject
}  // namespace Project
