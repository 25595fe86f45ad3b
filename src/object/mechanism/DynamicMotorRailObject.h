#pragma once

#include <memory>

#include "foundation/setting/SettingHandle.h"
#include "object/PropertySettableMap.h"
#include "object/mechanism/DirectionalSlotListener.h"
#include "object/mechanism/DynamicRailObject.h"
#include "object/target/PolarityTarget.h"

namespace Project {
namespace Property {
class BoolProperty;
class DoubleProperty;
}  // namespace Property

namespace TWObject {

// A dynamic rail whose joint motor drives the platform: at "SpeedFactor"
// times the default speed, with at most the platform's mass times
// "RailForceMassMult" of force, so that what pushes harder moves it. In the
// plain mode a connected input on runs it forward and off backward; with no
// input it holds where it is. In the directional mode "moveForward" and
// "moveBackward" run it or hold it. The polarity beam always pushes it with
// more than the motor's holding force.
class DynamicMotorRailObject : public DynamicRailObject,
                               public PropertySettableMap,
                               public TWWeapon::PolarityTarget,
                               public DirectionalSlotListener {
public:
    DynamicMotorRailObject();
    ~DynamicMotorRailObject() override;

    std::shared_ptr<const Texture::Sprite> getRailSprite() const override;
    void applyTypeData(const Map::MapObject& mapObject, const MapObjectTypeData& data) override;

    // The dynamic rail's parse, then the settable properties.
    void parse(TWMap::ParseContext& context) override;
    // The platform (dynamic, no gravity), the joint, then the motor.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase2() const override { return true; }
    void updatePhase2(World::PhaseContext& context) override;
    void propertyChanged(Property::Property& property) override;

    // Raises a force on the platform to at least (RailForceMassMult +
    // "railObject.minPolarityForceMassMult") times its mass, keeping its
    // sign; a larger force passes, a zero force stays zero.
    void adjustPolarityForce(const Physics::PhysicsBody& body, float& force) override;

    // -1, 0 or +1.
    double getMotorDirection() const;
    // World units per second.
    double getMotorSpeed() const;
    void applyMotor();
    void updateRailGlow();
    double getDefaultSpeed() const { return defaultSpeed; }

private:
    double defaultSpeed;
    std::shared_ptr<Property::DoubleProperty> speedFactor;
    std::shared_ptr<Property::DoubleProperty> forceMassMult;
    std::shared_ptr<Property::BoolProperty> directional;
    Setting::SettingHandle minPolarityForceMassMult;
};

}  // namespace TWObject
}  // namespace Project
