#pragma once

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace TWPhysics {

// Where an anchored object sits relative to the body it hangs on, taken once
// from the poses of both at one moment. Objects that rotate with their anchor
// use the local point and the angle offset; objects that only translate with
// it use the world offset. Every anchored kind (fixtures, torches, lights,
// trigger volumes) places itself through this one record.
class AnchorOffset {
public:
    // Zero vectors and a zero angle.
    AnchorOffset();

    // Records the position (world units) and angle of the object against the
    // anchor body's pose now.
    void capture(const Physics::PhysicsBody& anchorBody, const Math::Vector2& position, const Math::Angle& angle);

    // The anchor body's world point of the captured local point.
    Math::Vector2 worldPosition(const Physics::PhysicsBody& anchorBody) const;
    // The anchor body's angle plus the captured angle offset.
    Math::Angle worldAngle(const Physics::PhysicsBody& anchorBody) const;
    // Puts the body where the record places it on the anchor body now:
    // turned with the anchor, or else only moved with it, keeping its own
    // angle. The pose is set directly; the body gets no velocity.
    void placeBody(Physics::PhysicsBody& body, const Physics::PhysicsBody& anchorBody, bool rotateWithAnchor) const;

    // The object's position in the anchor body's frame.
    const Math::Vector2& getLocalPoint() const { return localPoint; }
    // The object's position minus the anchor body's, in world axes.
    const Math::Vector2& getWorldOffset() const { return worldOffset; }
    // The object's angle minus the anchor body's, in [0, 2pi).
    const Math::AngleDelta& getAngleOffset() const { return angleOffset; }
    // For objects that turn on their anchor (a redirector's rotator): the
    // next placement applies the new angle offset.
    void setAngleOffset(const Math::AngleDelta& offset) { angleOffset = offset; }

private:
    Math::Vector2 localPoint;
    Math::Vector2 worldOffset;
    Math::AngleDelta angleOffset;
};

}  // namespace TWPhysics
}  // namespace Project
