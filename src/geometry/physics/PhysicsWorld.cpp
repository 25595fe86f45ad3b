/*
 * Wraps one Box2D world: bodies and joints are made through it, and their shared wrappers are
 * recorded as weak pointers keyed by the Box2D pointer. Destruction happens at once, or is
 * deferred while a CallbackScope is open or Box2D is locked. step, queryAABB, rayCast and
 * destroyBodyNow each open a scope, so callbackDepth decides which path a destroy takes, and the
 * outermost scope to close drains the pending lists. reset and the destructor invalidate every
 * live wrapper before the Box2D world goes.
 */
#include "geometry/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include "geometry/physics/BodyDef.h"
#include "geometry/physics/DistanceJoint.h"
#include "geometry/physics/DistanceJointDef.h"
#include "geometry/physics/JointSprings.h"
#include "geometry/physics/MouseJoint.h"
#include "geometry/physics/MouseJointDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/physics/PrismaticJoint.h"
#include "geometry/physics/PrismaticJointDef.h"
#include "geometry/spatial/AlignedBox2D.h"

namespace Project {
namespace Physics {

namespace {

// Box2D aborts on a definition with a value that is not finite; a position
// or velocity beyond the physics range would reach that within a few steps.
bool isUsable(const b2BodyDef& def) {
    // Position and velocity go through the physics-range test in world units, and the four scalars
    // need only be finite. Both dampings must also be zero or more, so a linear damping of -0.1
    // makes the definition unusable.
    return isWithinPhysicsRange(fromPhysicsVector(def.position)) &&
           isWithinPhysicsRange(fromPhysicsVector(def.linearVelocity)) && std::isfinite(def.angle) &&
           std::isfinite(def.angularVelocity) && std::isfinite(def.gravityScale) &&
           std::isfinite(def.linearDamping) && def.linearDamping >= 0.0f && std::isfinite(def.angularDamping) &&
           def.angularDamping >= 0.0f;
}

}  // namespace

// Scopes nest; only the one whose close takes the depth from 1 back to 0 destroys what was put
// off.
PhysicsWorld::CallbackScope::CallbackScope(PhysicsWorld& world) : world(world) { world.enterCallback(); }

PhysicsWorld::CallbackScope::~CallbackScope() { world.leaveCallback(); }

// reset builds the first Box2D world, so world is never null once construction is done.
PhysicsWorld::PhysicsWorld() : velocityIterations(10), positionIterations(6), callbackDepth(0) { reset(); }

// Every live wrapper is invalidated and both tables are emptied before the world member itself is
// destroyed, so no wrapper stays valid while pointing into a freed world.
PhysicsWorld::~PhysicsWorld() {
    invalidateAllJoints();
    invalidateAllBodies();
}

void PhysicsWorld::reset() {
    invalidateAllJoints();
    invalidateAllBodies();
    contactListener.clearAll();
    // The pending pointers belong to the old world and die with it, so they must not reach
    // destroyPending afterwards.
    pendingJoints.clear();
    pendingBodies.clear();
    world.reset();  // the old world and everything in it, without callbacks
    // gravity is kept in world units on this object, so a value set before reset carries over to
    // the new world.
    world.reset(new b2World(toPhysicsVector(gravity)));
    // The listener is a member whose address outlives each Box2D world, so it must be attached
    // again to every new one.
    world->SetContactListener(&contactListener);
}

void PhysicsWorld::step(const Timing::Time& time) {
    // Contact handlers run inside Step; the scope makes their destroy requests wait until Step
    // returns.
    CallbackScope scope(*this);
    // Counting stops at limit + 1, so 300 awake bodies yield 257, which exceeds 256 and turns
    // continuous physics off for this step; exactly 256 keeps it on.
    world->SetContinuousPhysics(countAwakeDynamicBodies(maxContinuousAwakeBodies) <= maxContinuousAwakeBodies);
    world->Step(time.getSecondsFloat(), velocityIterations, positionIterations);
}

bool PhysicsWorld::wasLastStepContinuous() const { return world->GetContinuousPhysics(); }

int PhysicsWorld::countAwakeDynamicBodies(int limit) const {
    int count = 0;
    // The condition lets count reach limit + 1 and then stops, so the caller can tell "more than
    // limit" without walking every body; sleeping and disabled bodies are not counted.
    for (const b2Body* body = world->GetBodyList(); body && count <= limit; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody && body->IsAwake() && body->IsEnabled()) ++count;
    }
    return count;
}

void PhysicsWorld::setGravity(const Math::Vector2& worldGravity) {
    gravity = worldGravity;
    world->SetGravity(toPhysicsVector(gravity));
}

const Math::Vector2& PhysicsWorld::getGravity() const { return gravity; }

b2World* PhysicsWorld::getB2World() const { return world.get(); }

WorldContactListener& PhysicsWorld::getContactListener() { return contactListener; }

bool PhysicsWorld::isLocked() const { return world->IsLocked(); }

void PhysicsWorld::findNewPairs() {
    // Returns without pairing anything while Box2D is stepping.
    if (isLocked()) return;
    // The contact manager is Box2D's own, reached through the world's const
    // accessor; finding pairs is what the world does itself before a step.
    const_cast<b2ContactManager&>(world->GetContactManager()).FindNewContacts();
}

std::shared_ptr<PhysicsBody> PhysicsWorld::createBody(const BodyDef& def) {
    // A rejected definition never reaches Box2D. setSelf gives the wrapper a weak reference to
    // itself, which RayCastHit later reads through getSelf.
    if (isLocked() || !isUsable(def)) return nullptr;
    b2Body* body = world->CreateBody(&def);
    auto wrapper = std::make_shared<PhysicsBody>(this, body);
    wrapper->setSelf(wrapper);
    // Only a weak reference is kept; the caller's shared pointer owns the wrapper.
    bodies[body] = wrapper;
    return wrapper;
}

bool PhysicsWorld::destroyBody(b2Body* body) {
    auto entry = bodies.find(body);
    // A body already destroyed, even one only queued, is no longer in the table, so destroying it
    // twice returns false.
    if (entry == bodies.end()) return false;
    bodies.erase(entry);
    // The wrapper-facing part happens now through releaseBody. Its tracked joints join
    // pendingJoints, so destroyPending removes them before the body.
    if (callbackDepth > 0 || isLocked()) {
        // Box2D is busy with this world: the body goes when it is done.
        releaseBody(body, pendingJoints);
        pendingBodies.push_back(body);
    } else {
        destroyBodyNow(body);
    }
    return true;
}

void PhysicsWorld::releaseBody(b2Body* body, std::vector<b2Joint*>& jointsToDestroy) {
    // Only joints tracked here with a live wrapper are collected; Box2D destroys the body's other
    // joints along with the body.
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        if (detachJoint(edge->joint)) jointsToDestroy.push_back(edge->joint);
    }
    contactListener.removeBody(body);
    // Box2D ends the body's contacts as it destroys it, and other bodies'
    // handlers hear of it: they must not reach the wrapper being destroyed.
    body->GetUserData().pointer = 0;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->GetUserData().pointer = 0;
    }
}

void PhysicsWorld::destroyBodyNow(b2Body* body) {
    std::vector<b2Joint*> jointsToDestroy;
    releaseBody(body, jointsToDestroy);
    // Handlers called while Box2D ends the contacts may let go of other
    // bodies; those go once this one is gone.
    CallbackScope scope(*this);
    // Joints go before the body.
    for (b2Joint* joint : jointsToDestroy) world->DestroyJoint(joint);
    world->DestroyBody(body);
}

bool PhysicsWorld::detachJoint(b2Joint* joint) {
    auto entry = joints.find(joint);
    if (entry == joints.end()) return false;
    // The entry is erased even when the wrapper has expired, but then false is returned and
    // nothing is invalidated.
    std::shared_ptr<PhysicsJoint> wrapper = entry->second.lock();
    joints.erase(entry);
    if (!wrapper) return false;
    wrapper->invalidate();
    return true;
}

bool PhysicsWorld::canJoin(b2Body* bodyA, b2Body* bodyB) const {
    // A body from another world, or one already destroyed or queued, is not in the table and is
    // refused.
    return !isLocked() && bodyA && bodyB && bodyA != bodyB && bodies.count(bodyA) != 0 && bodies.count(bodyB) != 0;
}

void PhysicsWorld::trackJoint(b2Joint* joint, const std::shared_ptr<PhysicsJoint>& wrapper) {
    joints[joint] = wrapper;
}

std::shared_ptr<DistanceJoint> PhysicsWorld::createDistanceJoint(const DistanceJointDef& def) {
    if (!canJoin(def.bodyA, def.bodyB)) return nullptr;
    // Slicing copies the Box2D part of the definition; the spring is then tuned from the frequency
    // and damping ratio, which the wrapper also receives.
    b2DistanceJointDef box2DDef = def;
    tuneDistanceSpring(box2DDef, def.getFrequency(), def.getDampingRatio());
    auto joint = static_cast<b2DistanceJoint*>(world->CreateJoint(&box2DDef));
    auto wrapper = std::make_shared<DistanceJoint>(this, joint, def.getFrequency(), def.getDampingRatio());
    trackJoint(joint, wrapper);
    return wrapper;
}

std::shared_ptr<PrismaticJoint> PhysicsWorld::createPrismaticJoint(const PrismaticJointDef& def) {
    if (!canJoin(def.bodyA, def.bodyB)) return nullptr;
    b2PrismaticJointDef box2DDef = def;
    // Box2D aborts on limits the wrong way round.
    if (box2DDef.lowerTranslation > box2DDef.upperTranslation) {
        // Limits given as 2 and -1 become -1 to 2.
        std::swap(box2DDef.lowerTranslation, box2DDef.upperTranslation);
    }
    auto joint = static_cast<b2PrismaticJoint*>(world->CreateJoint(&box2DDef));
    auto wrapper = std::make_shared<PrismaticJoint>(this, joint);
    trackJoint(joint, wrapper);
    return wrapper;
}

std::shared_ptr<MouseJoint> PhysicsWorld::createMouseJoint(const MouseJointDef& def) {
    if (!canJoin(def.bodyA, def.bodyB)) return nullptr;
    b2MouseJointDef box2DDef = def;
    // Box2D aborts on a negative force.
    box2DDef.maxForce = std::max(box2DDef.maxForce, 0.0f);
    // The force is clamped first, so tuning sees the value Box2D will get.
    tuneMouseSpring(box2DDef, def.getFrequency(), def.getDampingRatio());
    auto joint = static_cast<b2MouseJoint*>(world->CreateJoint(&box2DDef));
    auto wrapper = std::make_shared<MouseJoint>(this, joint, def.getFrequency(), def.getDampingRatio());
    trackJoint(joint, wrapper);
    return wrapper;
}

bool PhysicsWorld::destroyJoint(b2Joint* joint) {
    auto entry = joints.find(joint);
    if (entry == joints.end()) return false;
    // Unlike destroyBody, no wrapper is invalidated here; the joint is only untracked.
    joints.erase(entry);
    if (callbackDepth > 0 || isLocked()) {
        pendingJoints.push_back(joint);
    } else {
        world->DestroyJoint(joint);
    }
    return true;
}

void PhysicsWorld::bodyMassChanged(b2Body* body) {
    // Joints without a tracked, live wrapper are skipped.
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        auto entry = joints.find(edge->joint);
        if (entry == joints.end()) continue;
        if (std::shared_ptr<PhysicsJoint> wrapper = entry->second.lock()) wrapper->bodyMassChanged();
    }
}

void PhysicsWorld::queryAABB(const Spatial::AlignedBox2D& box, b2QueryCallback* callback) {
    // Query callbacks may destroy bodies; the scope holds that off until the query ends.
    CallbackScope scope(*this);
    world->QueryAABB(callback, toB2AABB(box));
}

void PhysicsWorld::rayCast(const Math::Vector2& start, const Math::Vector2& end, b2RayCastCallback* callback) {
    // Equality is tested after conversion, so two distinct world points that map to the same
    // physics point also return without any callback.
    b2Vec2 from = toPhysicsVector(start);
    b2Vec2 to = toPhysicsVector(end);
    if (from == to) return;  // Box2D aborts on a ray of no length
    CallbackScope scope(*this);
    world->RayCast(callback, from, to);
}

void PhysicsWorld::invalidateAllJoints() {
    for (const auto& entry : joints) {
        // Expired wrappers are skipped; the table is cleared either way.
        if (std::shared_ptr<PhysicsJoint> wrapper = entry.second.lock()) wrapper->invalidate();
    }
    joints.clear();
}

void PhysicsWorld::invalidateAllBodies() {
    for (const auto& entry : bodies) {
        if (std::shared_ptr<PhysicsBody> wrapper = entry.second.lock()) wrapper->invalidate();
    }
    bodies.clear();
}

void PhysicsWorld::enterCallback() { ++callbackDepth; }

void PhysicsWorld::leaveCallback() {
    // The drain runs before the decrement, so destroys that it triggers see depth 1 and are queued
    // rather than done at once; destroyPending's loop then picks them up.
    if (callbackDepth == 1) destroyPending();
    --callbackDepth;
}

void PhysicsWorld::destroyPending() {
    // Runs with the depth still counted, so that what the destructions' own
    // reports let go joins the lists instead of nesting.
    while (!pendingJoints.empty() || !pendingBodies.empty()) {
        // A joint is taken whenever one remains, so joints queued during a body's destruction go
        // before the next body.
        if (!pendingJoints.empty()) {
            b2Joint* joint = pendingJoints.back();
            pendingJoints.pop_back();
            world->DestroyJoint(joint);
        } else {
            b2Body* body = pendingBodies.back();
            pendingBodies.pop_back();
            world->DestroyBody(body);
        }
    }
}

}  // namespace Physics
}  // namespace Project
