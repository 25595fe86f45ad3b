/*
 * Records an object's pose against an anchor body in three forms at once: the position in the
 * body's local frame, the position offset in world axes, and the angle difference. Either
 * placement mode can then be applied later without capturing again.
 */
#include "object/anchor/AnchorOffset.h"

#include "geometry/physics/PhysicsBody.h"

namespace Project {
namespace TWPhysics {

AnchorOffset::AnchorOffset() : localPoint(), worldOffset(), angleOffset() {}

void AnchorOffset::capture(const Physics::PhysicsBody& anchorBody, const Math::Vector2& position,
                           const Math::Angle& angle) {
    localPoint = anchorBody.getLocalPoint(position);
    worldOffset = position - anchorBody.getPosition();
    // For example, an anchor at 350 degrees and an object at 10 degrees give an offset of 20
    // degrees.
    angleOffset = Math::AngleDelta(anchorBody.getAngle().sweepTo(angle));
}

Math::Vector2 AnchorOffset::worldPosition(const Physics::PhysicsBody& anchorBody) const {
    return anchorBody.getWorldPoint(localPoint);
}

Math::Angle AnchorOffset::worldAngle(const Physics::PhysicsBody& anchorBody) const {
    return anchorBody.getAngle() + angleOffset;
}

void AnchorOffset::placeBody(Physics::PhysicsBody& body, const Physics::PhysicsBody& anchorBody,
                             bool rotateWithAnchor) const {
    if (rotateWithAnchor) {
        body.setPosition(worldPosition(anchorBody));
        body.setAngle(worldAngle(anchorBody));
    } else {
        // The world offset is added unchanged, so the object keeps the same world-axis
        // displacement even when the anchor turns.
        body.setPosition(anchorBody.getPosition() + worldOffset);
    }
}

}  // namespace TWPhysics
}  // namespace Project
