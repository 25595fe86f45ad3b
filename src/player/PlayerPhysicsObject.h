#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/event/Enabler.h"
#include "foundation/math/Vector2.h"
#include "foundation/setting/SettingHandle.h"
#include "geometry/physics/BodySet.h"
#include "geometry/physics/ContactHandler.h"
#include "geometry/physics/FixtureFilter.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/world/WorldObject.h"
#include "object/Resettable.h"

class b2Body;
class b2Contact;
class b2Fixture;
struct b2Manifold;

namespace Project {
namespace Event {
class ExplosionEvent;
}  // namespace Event

namespace Physics {
class PhysicsBody;
class PhysicsWorld;
}  // namespace Physics

namespace TWPlayer {

class PlayerActionStateEvent;
class PlayerControl;

// The player's body in the physics world and the whole movement model:
// running on the ground and in the air, the variable-height jump, the
// search for ground after every physics step, the friction rules for wall
// and ground contacts, the reaction forces the feet put into movable
// ground, the turn onto a descending slope when the player walks over its
// crest, the escape from a wall the body was put into, and the test of how
// much of an explosion reaches the player.
//
// Of its two bodies exactly one is active: the standing body, or the
// gravity-free grapple body while the action state is Grappling. Both are
// made when the object joins a world. Phase 2 (before the physics step) sets
// the velocity; phase 4 (after it) reads the contacts. Positions are in
// world units, velocities in world units per second, y up.
//
// The jump raises trigger 1 when it begins, a landing trigger 2.
class PlayerPhysicsObject : public World::WorldObject,
                            public Physics::PhysicsParent,
                            public Physics::ContactHandler,
                            public TWObject::Resettable,
                            public Event::Enabler {
public:
    enum BodyIndex : std::int32_t { StandingBody = 0, GrappleBody = 1, NoBody = 2 };

    PlayerPhysicsObject();
    ~PlayerPhysicsObject() override;

    // Makes both bodies from the shape lists "player/standingShape" and
    // "player/grappleShape" and activates the standing one.
    void addedToWorld(World::GameWorld& world) override;
    bool inPhase2() const override { return true; }
    bool inPhase4() const override { return true; }
    void updatePhase2(World::PhaseContext& context) override;
    void updatePhase4(World::PhaseContext& context) override;

    // Inside the physics step, for contacts of the active body: switches off
    // the contacts of ignored bodies, takes friction from walls and
    // ceilings, and ends a grapple pull on its first real contact.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // The active body's origin; zero without one.
    Math::Vector2 getPosition() const;
    void setPosition(const Math::Vector2& position);
    void clearVelocity();
    // The active body is the physics parent's main body (getBody); empty
    // before the object is in a world.
    std::int32_t getBodyMode() const { return currentBody; }
    // The active body's shapes' bounds in body coordinates.
    Spatial::AlignedBox2D getLocalBounds() const;
    // The non-sensor fixtures the active body collides with.
    Physics::FixtureFilter getBodyFilter() const;

    bool isOnGround() const { return onGround; }
    bool hasGroundChanged() const { return groundChanged; }
    // Empty when the player stands on no body or it is gone.
    std::shared_ptr<Physics::PhysicsBody> getGroundBody() const;
    // The fixture of the chosen ground contact while it still belongs to
    // the ground body; none otherwise (a fixture dies with its body, and
    // level objects may rebuild theirs between two scans).
    b2Fixture* getGroundFixture() const;
    const Math::Vector2& getGroundNormal() const { return groundNormal; }
    const Math::Vector2& getGroundVelocity() const { return groundVelocity; }
    double getGroundFriction() const { return groundFriction; }
    bool jumpedThisStep() const { return jumped; }
    double getJumpRemaining() const { return jumpRemaining; }

    // The body's contacts are switched off for this step, and after it for
    // as long as the body goes on overlapping the player (a prop set down
    // inside her is not shoved out of her); nothing for an empty body.
    void addIgnoredBody(const std::shared_ptr<Physics::PhysicsBody>& body);
    const Physics::BodySet& getIgnoredBodies() const { return ignoredBodies; }

    // Whether the active body, moved by offset, would overlap anything it
    // collides with.
    bool overlapsAt(const Math::Vector2& offset) const;
    // The player back to the level's start ("playerStart", or the origin).
    void reset() override;
    // Moves the player there and stops it.
    void teleport(const Math::Vector2& position);
    // The danger an explosion means for the player: one share per ray that
    // crosses the body's bounds, raised as a PlayerDangerEvent.
    void onExplosion(const std::shared_ptr<const Event::ExplosionEvent>& event);

private:
    void onActionStateChanged(const std::shared_ptr<const PlayerActionStateEvent>& event);
    // 0 standing, 1 grapple; an escape from embedding follows every change.
    void setBodyMode(std::int32_t index);
    // What the steps of one movement update share: the velocity they change
    // and what they read of the step, the body and the ground.
    struct MovementStep {
        Math::Vector2 v;
        // The run direction: along the ground to the right, (1, 0) in the air.
        Math::Vector2 t;
        // The control's run input, -1 to 1.
        double walk;
        // Seconds.
        double dt;
        double playerMass;
        // Empty when the player stands on no body.
        std::shared_ptr<Physics::PhysicsBody> ground;
    };

    void updateMovement(double dt);
    // The steps of updateMovement, in its order. The run pushes along t up
    // to the speed cap; a jump starts from the ground and then rises for as
    // long as the button is held; braking slows a standing player to the
    // ground's speed; the fall is capped at the terminal speed.
    void run(MovementStep& step) const;
    void startJump(MovementStep& step, PlayerControl* control);
    void continueJump(MovementStep& step, const PlayerControl* control);
    void brake(MovementStep& step) const;
    void capFallSpeed(MovementStep& step) const;
    void updateGrapplePull();
    bool canJumpFromGround() const;
    void refreshIgnoredBodies();
    void scanGround();
    void updateDownSlope();
    void escapeEmbedding();
    // The active body when it still holds its Box2D body; else null.
    Physics::PhysicsBody* activeBody() const;
    Physics::PhysicsWorld* physicsWorld() const;

    std::shared_ptr<Physics::PhysicsBody> bodies[2];
    Spatial::AlignedBox2D localBounds[2];
    Physics::FixtureFilter bodyFilters[2];
    std::int32_t currentBody;
    // What the player does not collide with this step: the bodies added by
    // addIgnoredBody and those kept from the last step.
    Physics::BodySet ignoredBodies;
    // The bodies added by addIgnoredBody since the last physics step.
    Physics::BodySet addedIgnoredBodies;
    // Ignored bodies whose shapes overlapped the player's during the last
    // physics step, kept only to be compared with.
    std::vector<const b2Body*> ignoredStillOverlapping;
    bool grappleEnded;
    std::weak_ptr<Physics::PhysicsBody> groundBody;
    // Not owned; only handed out after a check against groundBody.
    b2Fixture* groundFixture;
    bool onGround;
    bool groundChanged;
    // From the ground to the player.
    Math::Vector2 groundNormal;
    Math::Vector2 groundVelocity;
    Math::Vector2 groundPoint;
    double groundFriction;
    bool skippedLastScan;
    bool jumped;
    double jumpRemaining;

    Setting::SettingHandle runAccel;
    Setting::SettingHandle airRunAccel;
    Setting::SettingHandle gravityFactor;
    Setting::SettingHandle maxGravityFactor;
    Setting::SettingHandle groundDeccel;
    Setting::SettingHandle maxRunSpeed;
    Setting::SettingHandle groundNormalThreshhold;
    Setting::SettingHandle skipGroundVYThresh;
    Setting::SettingHandle relativeGroundVYThresh;
    Setting::SettingHandle groundRunOppositeForceFactor;
    Setting::SettingHandle minJumpAccel;
    Setting::SettingHandle jumpAccel;
    Setting::SettingHandle numJumpSubSteps;
    Setting::SettingHandle terminalVelocity;
    Setting::SettingHandle embedEscapeDistance;
    Setting::SettingHandle numEmbedEscapeChecks;
};

}  // namespace TWPlayer
}  // namespace Project
