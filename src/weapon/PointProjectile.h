#pragma once

#include <box2d/b2_world_callbacks.h>

#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "geometry/physics/BodyCallback.h"
#include "geometry/physics/RayCastHit.h"
#include "geometry/world/WorldObject.h"

namespace Project {
namespace TWObject {

// A massless point that flies through the world by ray casts instead of a
// physics body: each step, after the physics, it casts a ray from where it
// is along its velocity for the length of the step, stops at the nearest
// fixture it accepts and tells its subclass about the hit and the move. The
// grapple claw and the crossbow arrow are ones; the crossbow's sight casts
// an arrow's ray as a probe without adding it to the world.
//
// Which fixtures count is the fixture filter and the ignored bodies of the
// BodyCallback base (fixtures of bodies that are being destroyed never
// count) and, after them, acceptHit. The projectile never stops by itself:
// a subclass sets a zero velocity or removes it from the world.
class PointProjectile : public World::WorldObject, public Physics::BodyCallback, public b2RayCastCallback {
public:
    // At (0, 0), at rest, casting rays, no hit.
    PointProjectile();
    ~PointProjectile() override;

    // World units and world units per second.
    const Math::Vector2& getPosition() const { return position; }
    const Math::Vector2& getVelocity() const { return velocity; }
    virtual void setPosition(const Math::Vector2& value);
    virtual void setVelocity(const Math::Vector2& value);

    // Off, the projectile flies through everything.
    bool isRayCastEnabled() const { return rayCastEnabled; }
    void setRayCastEnabled(bool enabled) { rayCastEnabled = enabled; }
    // The result of the latest cast.
    const Physics::RayCastHit& getLastHit() const { return lastHit; }

    bool inPhase3() const override { return true; }
    // Nothing at rest. Otherwise casts the step's ray, moves to where it
    // ended (setPosition: the hit point, or the full step's end), tells
    // onHit when a live body was hit, then onMoved with the old position.
    void updatePhase3(World::PhaseContext& context) override;

    // The ray from start along velocity for the step; the nearest accepted
    // hit, or no hit with the point at the ray's end. Without ray casts, or
    // without a game world, nothing is hit. Also kept as the last hit.
    virtual Physics::RayCastHit castRay(const Math::Vector2& start, const Math::Vector2& velocity,
                                        const Timing::Time& step);

    // Box2D's report of a fixture on the ray, in any order: refused fixtures
    // (filter, ignored body, acceptHit) leave the ray as it is; an accepted
    // one nearer than any before becomes the hit and shortens the ray to it.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

protected:
    // Hooks for the subclasses; the base does nothing with them.
    virtual void onMoved(const Math::Vector2& oldPosition);
    virtual void onHit(const Physics::RayCastHit& hit);
    // Whether a fixture on the ray may stop the projectile; true here.
    virtual bool acceptHit(const Physics::RayCastHit& candidate);

private:
    Math::Vector2 position;
    Math::Vector2 velocity;
    bool rayCastEnabled;
    Physics::RayCastHit lastHit;
    // Whether lastHit holds a fixture of this cast (its body may be gone).
    bool fixtureFound;
};

}  // namespace TWObject
}  // namespace Project
