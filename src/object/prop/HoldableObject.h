#pragma once

#include <memory>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/world/WorldObject.h"
#include "object/Activator.h"
#include "object/Resettable.h"
#include "object/Teleportable.h"

#include <box2d/b2_body.h>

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
class HoldableObject : public World::WorldObject,
                       public Physics::PhysicsParent,
                       public Activator,
                       public Resettable,
                       public Teleportable {
public:
    HoldableObject();
    // A prop destroyed while carried always frees the player's hands.
    ~HoldableObject() override;

    void onSelfReferenceSet() override;

    // Makes the dynamic body at the stored position and angle, with a
    // fixture for every solid shape of the shape list (none without one).
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase4() const override { return true; }
    void updatePhase4(World::PhaseContext& context) override;

    // Whether the player's hold object would take it now.
    virtual bool canGrab() const;
    // Whether a throw, rather than a drop, lets go of it; true here.
    virtual bool isThrowable() const;
    // 0 "disallow", 1 "grab", 2 "pullPlayer".
    virtual int getGrappleType() const { return grappleType; }
    void setGrappleType(int type) { grappleType = type; }
    // The body's angle rounded to the nearest right angle, halves away
    // from zero.
    virtual Math::Angle getHoldAngle() const;
    virtual void onGrabbed() {}
    virtual void onReleased() {}

    bool canActivate() const override { return canGrab(); }
    void activate() override;
    std::string getPrompt() const override { return "Pick Up"; }

    // Drops it first when held; then moves the body there, still, at the
    // stored angle.
    void teleport(const Math::Vector2& point) override;
    void reset() override { teleport(storedPosition); }

    std::shared_ptr<Physics::PhysicsBody> getBody() const { return body; }
    bool isHeld() const;
    // Saves the body's mass record and gives it "physics.hold.massWhileHeld"
    // with the inertia scaled to match (kept positive).
    void setHeldMass();
    // The saved mass record back, and the contacts' friction remixed.
    void restoreMass();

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
    b2MassData savedMassData;
    bool massSaved;
    int grappleType;
    Math::Vector2 storedPosition;
    Math::Angle storedAngle;
    bool grounded;
    std::shared_ptr<const Spatial::ShapeList> shapeList;
    Setting::SettingHandle groundNormalThresh;
    Setting::SettingHandle groundedVYThresh;
};

}  // namespace TWObject
}  // namespace Project
