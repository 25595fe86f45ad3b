/*
 * Builds a rail whose dynamic platform slides on a prismatic joint against a static base body set
 * at the rail's start and turned by the map rotation. A rail arrives as an absolute line
 * (setSegment or a "Rail" link) or as a relative one from the shape list; both are kept as
 * localRail in the base's unturned frame, the frame the joint axis is given in.
 */
#include "object/mechanism/DynamicRailObject.h"

#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PrismaticJoint.h"
#include "geometry/spatial/ShapeList.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWObject {

DynamicRailObject::DynamicRailObject()
    : localRail(Math::Vector2(0, 0), Math::Vector2(1, 0)), anchorBody(), jointDef(), joint() {}

DynamicRailObject::~DynamicRailObject() {}

void DynamicRailObject::setSegment(const Spatial::SpatialObject2D& shape) { setRail(shape, false); }

void DynamicRailObject::setShapeList(const std::shared_ptr<const Spatial::ShapeList>& list) {
    PhysicalRailObject::setShapeList(list);
    if (!list) return;
    std::unique_ptr<Spatial::LineSegment2D> rail = findRailSegment(*list);
    if (rail) setRail(*rail, true);
}

void DynamicRailObject::setRail(const Spatial::SpatialObject2D& shape, bool relative) {
    // The joint's axis and limits are fixed when it is made.
    if (joint) return;
    const Spatial::LineSegment2D* line = dynamic_cast<const Spatial::LineSegment2D*>(&shape);
    if (!line) return;
    if (relative) {
        localRail = Spatial::LineSegment2D(Math::Vector2(0, 0), line->getVector());
        RailObject::setSegment(Spatial::LineSegment2D(position, position + line->getVector().rotated(rotation)));
    } else {
        // The world vector is turned back by the map rotation, because the base body carries that
        // rotation.
        localRail = Spatial::LineSegment2D(Math::Vector2(0, 0), line->getVector().rotated(-rotation));
        RailObject::setSegment(*line);
    }
}

void DynamicRailObject::parse(TWMap::ParseContext& context) {
    PhysicalRailObject::parse(context);
    std::shared_ptr<const Spatial::SpatialObject2D> linked = findLinkedRail(context);
    // Read after the base parse, so a linked line replaces the shape list's rail.
    if (linked) setRail(*linked, false);
}

void DynamicRailObject::addedToWorld(World::GameWorld& world) {
    const std::shared_ptr<Physics::PhysicsBody>& platform = getPlatformBody();
    if (!isValid() || !platform) return;
    Physics::BodyDef def;
    def.setType(b2_staticBody).setPosition(getStart()).setAngle(rotation);
    Physics::PhysicsWorld& physics = world.getPhysicsWorld();
    anchorBody = physics.createBody(def);
    if (!anchorBody) return;
    jointDef.setBodyA(anchorBody);
    jointDef.setBodyB(platform);
    jointDef.setAxis(localRail.getVector())
        .setLowerTranslation(0.0)
        .setUpperTranslation(getLength())
        .setEnableLimit(true);
    joint = physics.createPrismaticJoint(jointDef);
    // Runs last, once the joint holds the platform.
    PhysicalRailObject::addedToWorld(world);
}

}  // namespace TWObject
}  // namespace Project
