#pragma once

#include <memory>

#include "geometry/physics/PrismaticJointDef.h"
#include "geometry/spatial/LineSegment2D.h"
#include "object/mechanism/PhysicalRailObject.h"

namespace Project {
namespace Physics {
class PrismaticJoint;
}  // namespace Physics

namespace TWObject {

// A rail whose platform is a dynamic body held on the rail by a prismatic
// joint to a static base body at the rail's start, between translations 0
// and the rail's length. The subclass makes the platform body; the rail can
// change only until the joint exists. The map position is the rail's start
// when the rail comes from the type's "Rail" shape (turned by the map
// rotation); a "Rail" link to another map object's line gives the rail in
// world units.
class DynamicRailObject : public PhysicalRailObject {
public:
    DynamicRailObject();
    ~DynamicRailObject() override;

    // An absolute rail.
    void setSegment(const Spatial::SpatialObject2D& shape) override;
    // Stores the list; its "Rail" entry becomes a relative rail.
    void setShapeList(const std::shared_ptr<const Spatial::ShapeList>& list) override;
    // Ignored once the joint exists. A relative rail is in the object's
    // unturned frame: it is turned about its start by the map rotation and
    // moved to start at the map position; an absolute one is in world units.
    virtual void setRail(const Spatial::SpatialObject2D& shape, bool relative);

    // The base's parse, then the "Rail" link.
    void parse(TWMap::ParseContext& context) override;
    // The base body and the joint (for a valid rail and an existing
    // platform), then the platform sprite and track.
    void addedToWorld(World::GameWorld& world) override;

    const Spatial::LineSegment2D& getLocalRail() const { return localRail; }
    const std::shared_ptr<Physics::PhysicsBody>& getAnchorBody() const { return anchorBody; }
    const std::shared_ptr<Physics::PrismaticJoint>& getJoint() const { return joint; }

private:
    Spatial::LineSegment2D localRail;
    std::shared_ptr<Physics::PhysicsBody> anchorBody;
    Physics::PrismaticJointDef jointDef;
    std::shared_ptr<Physics::PrismaticJoint> joint;
};

}  // namespace TWObject
}  // namespace Project
