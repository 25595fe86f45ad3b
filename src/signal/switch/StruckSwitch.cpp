/*
 * Gives a struck switch its physics body from its named shape list, then hands over to the drawn
 * switch's own setup for the drawing and the start state.
 */
#include "signal/switch/StruckSwitch.h"

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/spatial/ShapeList.h"

namespace Project {
namespace TWObject {

StruckSwitch::StruckSwitch(const std::string& shapeListName) : shapeListName(shapeListName) {}

StruckSwitch::~StruckSwitch() {}

void StruckSwitch::addedToWorld(World::GameWorld& world) {
    std::shared_ptr<const Spatial::ShapeList> shapes =
        Resource::findResourceAs<Spatial::ShapeList>(Resource::shapeListType, shapeListName);
    // A missing shape list or a failed body skips the body only; the drawing and the start state
    // are still set up below.
    if (shapes) {
        Physics::BodyDef def;
        def.setPosition(getPosition());
        body = world.getPhysicsWorld().createBody(def);
        if (body) {
            body->addShapeList(*shapes);
            addBody(body);
        }
    }
    // This runs after the body, so the base setup sees the body already registered.
    BaseSymbolRenderedSwitch::addedToWorld(world);
}

}  // namespace TWObject
}  // namespace Project
