/*
 * Holds an anchor as a weak link to a physics parent, plus a weak fallback body that is used only
 * while no parent lives. During link resolution it turns the map's "Anchor" link into that parent.
 * Setting a parent clears the fallback and calls the anchorUpdated hook so subclasses can react.
 */
#include "object/anchor/PhysicsAnchorable.h"

#include <cstdint>

#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/world/WorldObject.h"
#include "level/map/MapObject.h"
#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"
#include "level/property/MapObjectLinkProperty.h"

namespace Project {
namespace TWPhysics {

PhysicsAnchorable::PhysicsAnchorable() : anchorParent(), fallbackBody() {}

PhysicsAnchorable::~PhysicsAnchorable() {}

void PhysicsAnchorable::anchorUpdated() {}

std::weak_ptr<Physics::PhysicsBody> PhysicsAnchorable::getAnchorBody() const {
    std::shared_ptr<Physics::PhysicsParent> parent = anchorParent.lock();
    // The body is asked for on each call rather than stored, so the parent's current body is
    // returned.
    if (parent) return parent->getBody();
    return fallbackBody;
}

void PhysicsAnchorable::setAnchorParent(const std::weak_ptr<Physics::PhysicsParent>& parent) {
    anchorParent = parent;
    fallbackBody.reset();
    anchorUpdated();
}

void PhysicsAnchorable::setFallbackBody(const std::weak_ptr<Physics::PhysicsBody>& body) { fallbackBody = body; }

void PhysicsAnchorable::resolveAnchor(TWMap::ParseContext& context) {
    if (!context.mapObject || !context.worldObjectsById) return;
    Property::MapObjectLink link;
    // A negative id means no link; it is refused before the unsigned cast, which would turn it
    // into a huge id.
    if (!TWMap::readMapObjectLink(*context.mapObject, "Anchor", link) || link.objectId < 0) return;
    std::shared_ptr<World::WorldObject> target =
        context.worldObjectsById->get(static_cast<std::uint32_t>(link.objectId));
    std::shared_ptr<Physics::PhysicsParent> parent = std::dynamic_pointer_cast<Physics::PhysicsParent>(target);
    if (!parent) return;
    // Hanging on itself would only shut its own body out of every contact.
    if (dynamic_cast<const void*>(parent.get()) == dynamic_cast<const void*>(this)) return;
    setAnchorParent(parent);
}

}  // namespace TWPhysics
}  // namespace Project
