#pragma once

#include <memory>

#include "geometry/physics/ContactHandler.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/world/WorldObject.h"
#include "level/parser/SelfParsingObject.h"
#include "object/anchor/AnchorOffset.h"
#include "object/anchor/PhysicsAnchorable.h"

namespace Project {
namespace TWPhysics {

// A level object with a physics body of its own (made by its subclass when
// it enters the world) that rides on its anchor: after every physics step
// (phase 5) its body is put back where it sat relative to the anchor body
// when the anchor was resolved, turned with the anchor or, without
// "RotateWithAnchor", only moved with it.
//
// The body is placed directly, without velocities, so the anchor's contacts
// with it are switched off in the anchor's pre-solve: an anchored object
// never pushes or is pushed by what carries it, and collides with
// everything else as its fixtures allow. Several objects may hang on one
// body; each disables only the contacts of its own body.
class AnchorableWorldObject : public PhysicsAnchorable,
                              public TWMap::SelfParsingObject,
                              public Physics::PhysicsParent,
                              public World::WorldObject,
                              public Physics::ContactHandler {
public:
    AnchorableWorldObject();
    ~AnchorableWorldObject() override;

    // Captures the offset and listens to the anchor body's pre-solve events.
    void anchorUpdated() override;
    // Places the body by the anchor (see the class comment); nothing without
    // a body or while the anchor body is gone.
    virtual void followAnchor();

    // Nothing: subclasses read their own parameters.
    void parse(TWMap::ParseContext& context) override;
    bool hasLinksToResolve() const override;
    // "RotateWithAnchor" (kept when absent), then the anchor.
    void resolveLinks(TWMap::ParseContext& context) override;

    bool inPhase5() const override;
    void updatePhase5(World::PhaseContext& context) override;

    // Disables a contact of the anchor body with this object's own body.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // Records the body's pose against the anchor body, when both exist.
    void captureAnchorOffset();

    bool getRotateWithAnchor() const { return rotateWithAnchor; }
    void setRotateWithAnchor(bool value) { rotateWithAnchor = value; }
    bool isOffsetCaptured() const { return offsetCaptured; }
    const AnchorOffset& getAnchorOffset() const { return anchorOffset; }
    // The angle the body keeps against the anchor body from the next
    // placement on.
    void setAnchorAngleOffset(const Math::AngleDelta& offset) { anchorOffset.setAngleOffset(offset); }

private:
    bool offsetCaptured;
    AnchorOffset anchorOffset;
    bool rotateWithAnchor;
    // The anchor body whose pre-solve events this object hears, so that a
    // new anchor replaces the registration instead of adding one.
    std::weak_ptr<Physics::PhysicsBody> listenedBody;
};

}  // namespace TWPhysics
}  // namespace Project
