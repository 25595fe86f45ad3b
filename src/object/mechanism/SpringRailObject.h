#pragma once

#include <memory>

#include "geometry/physics/DistanceJointDef.h"
#include "object/PropertySettableMap.h"
#include "object/Resettable.h"
#include "object/Teleportable.h"
#include "object/mechanism/DynamicRailObject.h"

namespace Project {
namespace Physics {
class DistanceJoint;
}  // namespace Physics

namespace Property {
class DoubleProperty;
}  // namespace Property

namespace TWObject {

// A platform that slides freely along its rail and a spring pulls back to
// its rest point, the rail point nearest its map position: a distance joint
// to a static anchor body, of "Frequency" and "DampingRatio", at rest with
// the platform at that point. The spring acts while the input is on or while nothing is
// connected; with the input off the platform floats free (it has no
// gravity). A "CustomSpringRailObject" may name its own shape list.
class SpringRailObject : public DynamicRailObject,
                         public PropertySettableMap,
                         public Resettable,
                         public Teleportable {
public:
    SpringRailObject();
    ~SpringRailObject() override;

    std::shared_ptr<const Texture::Sprite> getRailSprite() const override;
    void loadMapObject(const Map::MapObject& mapObject) override;
    // The dynamic rail's parse; then "Frequency" and "DampingRatio" when the
    // map object has them (without, the spring is rigid and undamped until
    // they are set).
    void parse(TWMap::ParseContext& context) override;
    // The anchor and the platform at the rest point, the spring, then the
    // rail's joint; nothing for a rail of no length.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase2() const override { return true; }
    void updatePhase2(World::PhaseContext& context) override;

    // Back to the map position, still.
    void reset() override;
    // To the rail point nearest the point, still and awake.
    void teleport(const Math::Vector2& point) override;
    void propertyChanged(Property::Property& property) override;

    double getFrequency() const;
    double getDampingRatio() const;
    bool isSpringOn() const;
    const std::shared_ptr<Physics::PhysicsBody>& getSpringAnchorBody() const { return springAnchorBody; }
    const std::shared_ptr<Physics::DistanceJoint>& getSpring() const { return spring; }

private:
    std::shared_ptr<Physics::PhysicsBody> springAnchorBody;
    Physics::DistanceJointDef springDef;
    std::shared_ptr<Physics::DistanceJoint> spring;
    std::shared_ptr<Property::DoubleProperty> frequency;
    std::shared_ptr<Property::DoubleProperty> dampingRatio;
};

}  // namespace TWObject
}  // namespace Project
