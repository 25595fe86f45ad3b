#pragma once

#include <memory>

#include "object/PropertySettableMap.h"
#include "object/Resettable.h"
#include "object/Teleportable.h"
#include "object/mechanism/DirectionalSlotListener.h"
#include "object/mechanism/PhysicalRailObject.h"

namespace Project {
namespace Property {
class BoolProperty;
class DoubleProperty;
class TimeProperty;
}  // namespace Property

namespace TWObject {

// A platform that a motor runs along a straight rail: a kinematic body
// driven at "SpeedFactor" times the default speed toward the rail's end or
// start, optionally ramped over "AccelTime", and put exactly onto an end
// when it gets there. In the plain mode its input on runs it to the end and
// off (or no input) back to the start; in the directional mode the slots
// "moveForward" and "moveBackward" run it either way or hold it. The track
// glows the more the larger the speed factor.
//
// The rail is the type's "Rail" shape turned by the map rotation and
// starting at the map position; a "CustomMotorRailObject" may name its own
// shape list ("ShapeList"), and a "Rail" link to another map object's line
// replaces both.
class MotorRailObject : public PhysicalRailObject,
                        public Resettable,
                        public Teleportable,
                        public PropertySettableMap,
                        public DirectionalSlotListener {
public:
    MotorRailObject();
    ~MotorRailObject() override;

    // Ignored once the platform exists.
    void setSegment(const Spatial::SpatialObject2D& shape) override;
    void setShapeList(const std::shared_ptr<const Spatial::ShapeList>& list) override;
    std::shared_ptr<const Texture::Sprite> getRailSprite() const override;
    double getRailPosition() const override { return railPosition; }
    void loadMapObject(const Map::MapObject& mapObject) override;
    void applyTypeData(const Map::MapObject& mapObject, const MapObjectTypeData& data) override;

    void parse(TWMap::ParseContext& context) override;
    // The platform at the rail point nearest the map position; nothing for
    // a rail of no length.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase2() const override { return true; }
    void updatePhase2(World::PhaseContext& context) override;
    void updatePhase4(World::PhaseContext& context) override;

    // Back to the map position, keeping its velocity.
    void reset() override;
    // To the rail point nearest the point.
    void teleport(const Math::Vector2& point) override;
    void propertyChanged(Property::Property& property) override;

    // World units per second, signed.
    double getMaxSpeed() const;
    bool isDirectional() const;
    double getDefaultSpeed() const { return defaultSpeed; }
    // The direction the last phase 2 drove: 0 hold, 1 forward, 2 backward.
    int getDriveDirection() const { return driveDirection; }
    // One step of the motor at the current direction.
    void drive(double dtSeconds);
    // The cached rail position from the body; an end within reach puts the
    // platform exactly on it, still.
    void updateRailPosition();
    void updateRailGlow();

private:
    double railPosition;
    double defaultSpeed;
    int driveDirection;
    std::shared_ptr<Property::BoolProperty> directional;
    std::shared_ptr<Property::DoubleProperty> speedFactor;
    std::shared_ptr<Property::TimeProperty> accelTime;
};

}  // namespace TWObject
}  // namespace Project
