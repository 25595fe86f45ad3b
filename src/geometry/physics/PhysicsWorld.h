#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/b2_world.h>

#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "geometry/physics/WorldContactListener.h"

namespace Project {
namespace Spatial {
class AlignedBox2D;
}  // namespace Spatial

namespace Physics {

class BodyDef;
class DistanceJoint;
class DistanceJointDef;
class MouseJoint;
class MouseJointDef;
class PhysicsBody;
class PhysicsJoint;
class PrismaticJoint;
class PrismaticJointDef;

// Owns the game's Box2D world and is the only place where Box2D bodies and
// joints are made and destroyed. Bodies and joints are owned by the game's
// objects through shared wrappers (PhysicsBody, PhysicsJoint subclasses);
// the world keeps weak references to all of them, so that a reset can cut
// them loose before the Box2D world they point into goes.
//
// Everything crossing into Box2D is in physics units (PhysicsUnits.h);
// everything here takes world units.
//
// Box2D aborts when a body or joint is made or destroyed while it steps.
// Here, creation during a step answers an empty pointer, and destruction
// during a step, a query, a ray cast or another body's destruction is put
// off until that call is over: the body leaves the tables and the contact
// routing at once, and Box2D destroys it when it is safe to.
class PhysicsWorld {
public:
    // Counts a call during which Box2D calls back into the game; destruction
    // is put off until the outermost scope ends.
    class CallbackScope {
    public:
        explicit CallbackScope(PhysicsWorld& world);
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        PhysicsWorld& world;
    };

    // 10 velocity and 6 position iterations, no gravity.
    PhysicsWorld();
    ~PhysicsWorld();

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Invalidates every joint and body wrapper, makes every contact handler
    // forget its registrations, and builds a new Box2D world with the stored
    // gravity.
    void reset();

    // One Box2D step of the time's seconds. Continuous collision (time of
    // impact against walls, for fast bodies) is on while no more than
    // maxContinuousAwakeBodies dynamic bodies are awake, and off for a step
    // that begins with more.
    void step(const Timing::Time& time);

    // Box2D's continuous pass looks through every contact of the world for
    // each impact it handles, and an awake body resting on a wall makes up
    // to eight impacts a step: with k awake bodies the pass costs about
    // 8 * k * k contact visits a step: a frame of three thousand crates
    // heaping up on a floor spent 1.7 s on it. A level keeps so many bodies
    // awake only in a heap or a chain of blasts, where a body slipping
    // through a wall is the lesser harm; the game's own levels keep a few
    // awake.
    static constexpr int maxContinuousAwakeBodies = 256;
    // Whether the last step ran the continuous pass.
    bool wasLastStepContinuous() const;

    // World units per second squared.
    void setGravity(const Math::Vector2& worldGravity);
    const Math::Vector2& getGravity() const;

    b2World* getB2World() const;
    WorldContactListener& getContactListener();

    // Empty while Box2D steps, and for a definition Box2D cannot take: a
    // value that is not finite, or a position or velocity beyond the
    // physics range (PhysicsUnits.h).
    std::shared_ptr<PhysicsBody> createBody(const BodyDef& def);
    // False for a body this world does not track.
    bool destroyBody(b2Body* body);
    // Forgets a tracked joint and invalidates its wrapper when that still
    // exists; true only in that case. Box2D's joint is left alone.
    bool detachJoint(b2Joint* joint);

    // Empty while Box2D steps, and when a body of the definition is missing,
    // not tracked by this world, or the same as the other.
    std::shared_ptr<DistanceJoint> createDistanceJoint(const DistanceJointDef& def);
    std::shared_ptr<PrismaticJoint> createPrismaticJoint(const PrismaticJointDef& def);
    std::shared_ptr<MouseJoint> createMouseJoint(const MouseJointDef& def);
    // False for a joint this world does not track.
    bool destroyJoint(b2Joint* joint);

    // Tells the springs attached to the body that its mass changed.
    void bodyMassChanged(b2Body* body);

    // A Box2D box query over the box (world units).
    void queryAABB(const Spatial::AlignedBox2D& box, b2QueryCallback* callback);
    // A Box2D ray cast from start to end (world units); nothing when both
    // points are the same in physics units.
    void rayCast(const Math::Vector2& start, const Math::Vector2& end, b2RayCastCallback* callback);

    // Whether Box2D refuses changes to bodies now (it is stepping).
    bool isLocked() const;

    // Has Box2D pair the fixtures made since the last step or call with
    // everything their boxes overlap, now instead of at the next step.
    // Box2D keeps every such pair of one step in one buffer before it drops
    // those that can never touch, so walls stacked k deep would cost k * k / 2
    // pairs at once; a static fixture paired as it is made holds only its own
    // overlaps there. Nothing when Box2D steps.
    void findNewPairs();

private:
    void invalidateAllJoints();
    void invalidateAllBodies();
    // Whether a joint may be made between the two bodies.
    bool canJoin(b2Body* bodyA, b2Body* bodyB) const;
    // Records the wrapper of a new joint.
    void trackJoint(b2Joint* joint, const std::shared_ptr<PhysicsJoint>& wrapper);
    // The steps of destroying a body that must happen at once: its tracked
    // joints are detached, its registrations and user data go.
    void releaseBody(b2Body* body, std::vector<b2Joint*>& joints);
    void destroyBodyNow(b2Body* body);
    void enterCallback();
    void leaveCallback();
    // Destroys what was put off, joints before bodies.
    void destroyPending();
    // Dynamic bodies awake now, counted up to limit + 1.
    int countAwakeDynamicBodies(int limit) const;

    // Members in this order so that destruction releases the listener and
    // the tables before the Box2D world.
    std::unique_ptr<b2World> world;
    int velocityIterations;
    int positionIterations;
    Math::Vector2 gravity;
    std::unordered_map<b2Body*, std::weak_ptr<PhysicsBody>> bodies;
    std::unordered_map<b2Joint*, std::weak_ptr<PhysicsJoint>> joints;
    WorldContactListener contactListener;
    // Calls of Box2D in progress that may call back into the game.
    int callbackDepth;
    std::vector<b2Joint*> pendingJoints;
    std::vector<b2Body*> pendingBodies;
};

}  // namespace Physics
}  // namespace Project
