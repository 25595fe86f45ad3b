#pragma once

#include <memory>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/world/WorldObject.h"

namespace Project {
namespace Physics {
class PhysicsBody;
}  // namespace Physics

namespace Spatial {
class ShapeList;
}  // namespace Spatial

namespace TWObject {

// The base of every prop the player can pick up, carry and throw: one
// dynamic body built from a shape list when the prop joins the world, and
// after every physics step a test of whether it rests on something (the
// player may jump off a prop only while it does).
class HoldableObject : public World::WorldObject, public Physics::PhysicsParent {
public:
    HoldableObject();
    ~HoldableObject() override;

    // Makes the dynamic body at the stored position and angle, with a
    // fixture for every solid shape of the shape list (none without one).
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase4() const override { return true; }
    void updatePhase4(World::PhaseContext& context) override;

    // Whether a throw, rather than a drop, lets go of it; true here.
    virtual bool isThrowable() const;

    // The body's position while it has one, else the stored position.
    Math::Vector2 getPosition() const;
    const Math::Vector2& getStoredPosition() const { return storedPosition; }
    const Math::Angle& getStoredAngle() const { return storedAngle; }
    // Take effect only while the prop has no body yet.
    void setStoredPosition(const Math::Vector2& position);
    void setStoredAngle(const Math::Angle& angle);
    void setShapeList(const std::shared_ptr<const Spatial::ShapeList>& list);

    // Whether the last phase-4 test found the prop resting on something.
    bool isGrounded() const { return grounded; }

private:
    // Grounded: the body's vertical speed below "prop.groundedVYThresh" and a
    // touching contact without sensors whose normal, pointing to the prop,
    // rises at least "prop.groundNormalThresh".
    void updateGrounded();

    std::shared_ptr<Physics::PhysicsBody> body;
    Math::Vector2 storedPosition;
    Math::Angle storedAngle;
    bool grounded;
    std::shared_ptr<const Spatial::ShapeList> shapeList;
    Setting::SettingHandle groundNormalThresh;
    Setting::SettingHandle groundedVYThresh;
};

}  // namespace TWObject
}  // namespace Project
