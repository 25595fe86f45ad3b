/*
 * Drives a kinematic platform along a straight rail segment kept by the PhysicalRailObject base.
 * Parsing fixes the rail in a set order. The base sets the position and rotation and loads type
 * data. The rail shape or a custom shape list then sets the segment, and a linked object's shape
 * replaces it last. Once the world adds the object, the platform body exists and the segment and
 * shape list are frozen. Each step, phase 2 sets the body's velocity through rampMotorSpeed, and
 * phase 4 reads the body back into the cached rail position before the base plays end sounds.
 */
#include "object/mechanism/MotorRailObject.h"

#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/property/TimeProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/world/PhaseContext.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/map/ObjectType.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "object/mechanism/MotorRamp.h"

namespace Project {
namespace TWObject {

namespace {

// World units; a rail position this close to either end counts as that end and is snapped onto it.
const double endTolerance = 0.0001;

}  // namespace

MotorRailObject::MotorRailObject()
    : railPosition(0.0),
      defaultSpeed(Setting::findSetting("railObject.defaultSpeed").getDouble()),
      driveDirection(Hold),
      directional(std::make_shared<Property::BoolProperty>("Directional", false)),
      speedFactor(std::make_shared<Property::DoubleProperty>("SpeedFactor", 1.0)),
      accelTime(std::make_shared<Property::TimeProperty>("AccelTime", Timing::Time(0))) {
    // The factor ranges symmetrically, so a negative factor runs the platform the other way at the
    // same top speed.
    const double maxFactor = Setting::findSetting("railObject.maxSpeedFactor").getDouble();
    speedFactor->setMinimum(-maxFactor);
    speedFactor->setMaximum(maxFactor);
    accelTime->setMinimum(Timing::Time(0));
    addProperty(directional);
    addProperty(speedFactor);
    addProperty(accelTime);
}

MotorRailObject::~MotorRailObject() {}

void MotorRailObject::setSegment(const Spatial::SpatialObject2D& shape) {
    if (getPlatformBody()) return;
    RailObject::setSegment(shape);
}

// The base stores the list first; a list without a rail segment leaves the current segment
// unchanged.
void MotorRailObject::setShapeList(const std::shared_ptr<const Spatial::ShapeList>& list) {
    if (getPlatformBody()) return;
    PhysicalRailObject::setShapeList(list);
    if (!list) return;
    std::unique_ptr<Spatial::LineSegment2D> rail = findRailSegment(*list);
    if (!rail) return;
    // The shape's own start is the rail's start, placed at the map position.
    const Math::Vector2 along = rail->getVector().rotated(rotation);
    setSegment(Spatial::LineSegment2D(position, position + along));
}

std::shared_ptr<const Texture::Sprite> MotorRailObject::getRailSprite() const {
    return Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/mechanism/motorRail");
}

// Runs after the base has applied type data, so an object's own custom shape list replaces any
// list the type gave.
void MotorRailObject::loadMapObject(const Map::MapObject& mapObject) {
    PhysicalRailObject::loadMapObject(mapObject);
    // A name that names nothing leaves the platform without fixtures.
    std::shared_ptr<const Spatial::ShapeList> list = findCustomShapeList(mapObject, "CustomMotorRailObject");
    if (list) setShapeList(list);
}

void MotorRailObject::applyTypeData(const Map::MapObject& mapObject, const MapObjectTypeData& data) {
    PhysicalRailObject::applyTypeData(mapObject, data);
    // The type's speed replaces the setting read in the constructor, and falls back to that
    // setting when the type's meta text names none.
    defaultSpeed = data.defaultSpeed;
}

// The linked rail is applied last, so it wins over a segment taken from the shape list during the
// base parse.
void MotorRailObject::parse(TWMap::ParseContext& context) {
    PhysicalRailObject::parse(context);
    loadProperties(*context.mapObject);
    std::shared_ptr<const Spatial::SpatialObject2D> linked = findLinkedRail(context);
    if (linked) setSegment(*linked);
}

void MotorRailObject::addedToWorld(World::GameWorld& world) {
    if (!isValid()) return;
    Physics::BodyDef def;
    def.setType(b2_kinematicBody)
        .setPosition(projectPoint(position))
        .setAngle(rotation)
        .setFixedRotation(true)
        .setAllowSleep(false);
    std::shared_ptr<Physics::PhysicsBody> platform = world.getPhysicsWorld().createBody(def);
    if (!platform) return;
    // The body is handed over before the base call because the base builds the platform sprite
    // only when a body exists; the glow comes last because the rail renderable is created by that
    // call.
    setPlatformBody(platform);
    if (shapeList) platform->addShapeList(*shapeList);
    updateRailPosition();
    PhysicalRailObject::addedToWorld(world);
    updateRailGlow();
}

// Example: a factor of 2 with a default speed of 3 gives 6, and a factor of -2 gives -6, so
// Forward then drives toward the start.
double MotorRailObject::getMaxSpeed() const { return speedFactor->getValue() * defaultSpeed; }

bool MotorRailObject::isDirectional() const { return directional->getValue(); }

void MotorRailObject::updatePhase2(World::PhaseContext& context) {
    const std::shared_ptr<Physics::PhysicsBody>& body = getPlatformBody();
    if (!body || !body->isValid()) return;
    if (isDirectional()) {
        updateDirection();
        driveDirection = getDirection();
    } else {
        // Plain mode never holds: with the input off the platform is driven back toward the start.
        driveDirection = isSignalOn() ? Forward : Backward;
    }
    drive(context.getTime().getSeconds());
}

void MotorRailObject::drive(double dtSeconds) {
    const std::shared_ptr<Physics::PhysicsBody>& body = getPlatformBody();
    if (!body || !body->isValid()) return;
    const double maxSpeed = getMaxSpeed();
    const double target = driveDirection == Forward ? maxSpeed : (driveDirection == Backward ? -maxSpeed : 0.0);
    const double accelSeconds = accelTime->getValue().getSeconds();
    // The current speed is the velocity along the rail's unit direction. Example: maxSpeed 4,
    // AccelTime 2 s and a 0.5 s step from rest toward Forward give 0 + 4 * 0.25 = 1.
    const double v = rampMotorSpeed(body->getLinearVelocity().dot(getUnitDirection()), target, maxSpeed, dtSeconds,
                                     accelSeconds);
    // A platform already at the end it would move toward gets zero velocity, so it is not pushed
    // past the rail.
    if ((v > 0.0 && isAtFinish()) || (v < 0.0 && isAtStart())) {
        body->setLinearVelocity(Math::Vector2(0, 0));
    } else {
        body->setLinearVelocity(getUnitDirection() * v);
    }
}

void MotorRailObject::updatePhase4(World::PhaseContext& context) {
    const std::shared_ptr<Physics::PhysicsBody>& body = getPlatformBody();
    // Refreshed before the base's end-sound check, which reads the overridden getRailPosition and
    // so sees this step's snapped position.
    if (body && body->isValid()) updateRailPosition();
    PhysicalRailObject::updatePhase4(context);
}

void MotorRailObject::updateRailPosition() {
    const std::shared_ptr<Physics::PhysicsBody>& body = getPlatformBody();
    if (!body || !body->isValid()) return;
    // Overshoot gives values below 0 or above the length, and the snaps below catch both. Example:
    // with length 5, a projection of 4.99995 is at least 4.9999, so the body is put on the end and
    // railPosition becomes 5.
    railPosition = (body->getPosition() - getStart()).dot(getUnitDirection());
    if (railPosition <= endTolerance) {
        body->setPosition(getStart());
        body->setLinearVelocity(Math::Vector2(0, 0));
        railPosition = 0.0;
    } else if (railPosition >= getLength() - endTolerance) {
        body->setPosition(getEnd());
        body->setLinearVelocity(Math::Vector2(0, 0));
        railPosition = getLength();
    }
}

void MotorRailObject::reset() { teleport(position); }

void MotorRailObject::teleport(const Math::Vector2& point) {
    const std::shared_ptr<Physics::PhysicsBody>& body = getPlatformBody();
    if (!body || !body->isValid()) return;
    body->setPosition(projectPoint(point));
    // Refreshing at once keeps the cache and the end snap in step with the moved body before the
    // next phase 4.
    updateRailPosition();
}

void MotorRailObject::propertyChanged(Property::Property& property) {
    if (&property == speedFactor.get()) updateRailGlow();
}

void MotorRailObject::updateRailGlow() { setRailGlow(speedFactor->getValue()); }

}  // namespace TWObject
}  // namespace Project
