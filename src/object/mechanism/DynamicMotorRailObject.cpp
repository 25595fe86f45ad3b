/*
 * Drives a dynamic rail's platform with the prismatic joint's motor. Each phase 2 it takes the
 * direction from the two slots in directional mode or from the input otherwise, and sets the
 * motor's speed and force cap again, so property and input changes act on the next step.
 * addedToWorld makes the platform before the base class joins it to the rail, then turns the motor
 * on. Polarity forces are raised above that force cap, so the beam can always move the platform.
 */
#include "object/mechanism/DynamicMotorRailObject.h"

#include <algorithm>
#include <cmath>

#include "foundation/property/BoolProperty.h"
#include "foundation/property/DoubleProperty.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PrismaticJoint.h"
#include "geometry/spatial/ShapeList.h"
#include "graphics/texture/Sprite.h"
#include "level/map/MapObject.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

DynamicMotorRailObject::DynamicMotorRailObject()
    : defaultSpeed(Setting::findSetting("railObject.defaultSpeed").getDouble()),
      speedFactor(std::make_shared<Property::DoubleProperty>("SpeedFactor", 1.0)),
      forceMassMult(std::make_shared<Property::DoubleProperty>("RailForceMassMult", 10.0)),
      directional(std::make_shared<Property::BoolProperty>("Directional", false)),
      minPolarityForceMassMult(Setting::findSetting("railObject.minPolarityForceMassMult")) {
    const double maxFactor = Setting::findSetting("railObject.maxSpeedFactor").getDouble();
    speedFactor->setMinimum(-maxFactor);
    speedFactor->setMaximum(maxFactor);
    // Only a lower bound is kept on the force multiple.
    forceMassMult->setMinimum(0.0);
    addProperty(directional);
    addProperty(speedFactor);
    addProperty(forceMassMult);
}

DynamicMotorRailObject::~DynamicMotorRailObject() {}

std::shared_ptr<const Texture::Sprite> DynamicMotorRailObject::getRailSprite() const {
    return Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "object/mechanism/motorRail");
}

void DynamicMotorRailObject::applyTypeData(const Map::MapObject& mapObject, const MapObjectTypeData& data) {
    DynamicRailObject::applyTypeData(mapObject, data);
    defaultSpeed = data.defaultSpeed;
}

void DynamicMotorRailObject::parse(TWMap::ParseContext& context) {
    DynamicRailObject::parse(context);
    loadProperties(*context.mapObject);
}

void DynamicMotorRailObject::addedToWorld(World::GameWorld& world) {
    if (!isValid()) return;
    Physics::BodyDef def;
    // With no gravity, only the motor, the joint and contacts move the platform.
    def.setType(b2_dynamicBody).setPosition(projectPoint(position)).setAngle(rotation).setGravityScale(0.0f);
    std::shared_ptr<Physics::PhysicsBody> platform = world.getPhysicsWorld().createBody(def);
    if (!platform) return;
    // Set first, since DynamicRailObject::addedToWorld needs the platform to build the joint.
    setPlatformBody(platform);
    if (shapeList) platform->addShapeList(*shapeList);
    DynamicRailObject::addedToWorld(world);
    // The joint exists only after the base call, and may still be missing.
    if (getJoint()) getJoint()->enableMotor(true);
    applyMotor();
    updateRailGlow();
}

void DynamicMotorRailObject::updatePhase2(World::PhaseContext&) {
    if (directional->getValue()) updateDirection();
    if (getJoint()) applyMotor();
}

double DynamicMotorRailObject::getMotorDirection() const {
    if (directional->getValue()) {
        switch (getDirection()) {
            case Forward:
                return 1.0;
            case Backward:
                return -1.0;
            default:
                return 0.0;
        }
    }
    // Unconnected in plain mode: speed 0, so the motor holds the platform with its full force cap.
    if (!hasSenders()) return 0.0;
    // Input on runs toward the rail's end, off toward its start.
    return isSignalOn() ? 1.0 : -1.0;
}

double DynamicMotorRailObject::getMotorSpeed() const { return defaultSpeed * speedFactor->getValue(); }

void DynamicMotorRailObject::applyMotor() {
    const std::shared_ptr<Physics::PrismaticJoint>& joint = getJoint();
    const std::shared_ptr<Physics::PhysicsBody>& platform = getPlatformBody();
    if (!joint || !platform) return;
    joint->setMotorSpeed(getMotorDirection() * getMotorSpeed());
    // Example: mass 2 and RailForceMassMult 10 cap the motor force at 20.
    joint->setMaxMotorForce(platform->getMass() * static_cast<float>(forceMassMult->getValue()));
}

void DynamicMotorRailObject::updateRailGlow() { setRailGlow(speedFactor->getValue()); }

void DynamicMotorRailObject::propertyChanged(Property::Property& property) {
    if (&property == speedFactor.get()) updateRailGlow();
}

void DynamicMotorRailObject::adjustPolarityForce(const Physics::PhysicsBody&, float& force) {
    const std::shared_ptr<Physics::PhysicsBody>& platform = getPlatformBody();
    // A zero force stays zero.
    if (!platform || force == 0.0f) return;
    const double mass = platform->getMass();
    // A platform without mass has no holding force to overcome.
    if (!(mass > 0.0)) return;
    const double k = forceMassMult->getValue();
    // Example: mass 2, k 10, minimum 1: force 4 gives max(2 - 10, 1) = 1 and becomes 22; force 30
    // gives max(15 - 10, 1) = 5 and stays 30.
    const double extra = std::max(std::fabs(force) / mass - k, static_cast<double>(minPolarityForceMassMult.getFloat()));
    force = static_cast<float>((force > 0.0f ? 1.0 : -1.0) * (k + extra) * mass);
}

}  // namespace TWObject
}  // namespace Project
