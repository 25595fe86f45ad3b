/*
 * Carries a prop for the player. tryGrab checks reach and state, then records the prop through a
 * weak reference plus a raw pointer and its body. It subscribes to the body's pre-solve contacts
 * and pulls the body with a mouse joint fastened to a separate anchor body. Each phase 2,
 * updatePhase2 moves the joint target to the hold position, led by the player's velocity, and
 * turns the body towards targetAngle; it drops the prop when it is too far or something lies
 * between it and the player. release and forget both unsubscribe and call clearHold, which empties
 * every hold field. release also restores the prop's mass, limits the drop speed and gives a throw
 * its horizontal speed.
 */
#include "player/PlayerHoldObject.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_contact.h>

#include "foundation/event/GlobalEventHandler.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyAnyCallback.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/BodySet.h"
#include "geometry/physics/MouseJoint.h"
#include "geometry/physics/MouseJointDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/world/PhaseContext.h"
#include "object/prop/HoldableObject.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerControl.h"
#include "player/PlayerDropHoldableEvent.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"

namespace Project {
namespace TWPlayer {

namespace {

// Event kind passed to both listen and stopListening for the held body; tryGrab, release and
// forget must all use this same value so the subscription made on grab is the one removed.
const int preSolveEvent = 2;

// Callers all check the result for null before use.
std::shared_ptr<PlayerPhysicsObject> playerPhysics() {
    return currentPlayerPart(&GlobalPlayerManager::getPlayerPhysicsObject);
}

std::shared_ptr<PlayerState> playerState() { return currentPlayerPart(&GlobalPlayerManager::getPlayerState); }

// Zero when the player has no physics part or its body is gone or invalid; a drop or throw then
// behaves as if the player stood still.
Math::Vector2 playerVelocity() {
    std::shared_ptr<PlayerPhysicsObject> physics = playerPhysics();
    std::shared_ptr<Physics::PhysicsBody> body = physics ? physics->getBody() : nullptr;
    return body && body->isValid() ? body->getLinearVelocity() : Math::Vector2();
}

// Looks the setting up on every call, unlike the handles the constructor caches.
double setting(const char* key) { return Setting::findSetting(key).getDouble(); }

// Zero counts as positive here: signOf(0.0) is 1.0, so in release a prop exactly level with the
// player counts as lying to the right.
double signOf(double x) { return x < 0.0 ? -1.0 : 1.0; }

}  // namespace

// Each handle is looked up once here and read with getDouble where used, so these settings need
// not be found again each step.
PlayerHoldObject::PlayerHoldObject()
    : heldHoldable(nullptr),
      angleTolerance(Setting::findSetting("physics.hold.angleTolerance")),
      maxRotationRate(Setting::findSetting("physics.hold.maxRotationRate")),
      rotationTime(Setting::findSetting("physics.hold.rotationTime")),
      rotationChangeRate(Setting::findSetting("physics.hold.rotationChangeRate")),
      targetAngleInc(Setting::findSetting("physics.hold.targetAngleInc")),
      velocityLeadFactor(Setting::findSetting("physics.hold.velocityLeadFactor")),
      maxPlayerPickUpVY(Setting::findSetting("physics.hold.maxPlayerPickUpVY")),
      pickUpYOffsetThresh(Setting::findSetting("physics.hold.pickUpYOffsetThresh")) {}

PlayerHoldObject::~PlayerHoldObject() {}

// heldHoldable is a raw pointer; it is handed out only while heldObject, the weak reference to the
// same prop, is still alive.
TWObject::HoldableObject* PlayerHoldObject::getHeldObject() const {
    return heldObject.expired() ? nullptr : heldHoldable;
}

// All three must hold: a live prop, a valid body and a joint. updatePhase2 uses a false result
// while heldHoldable is still set to end a broken hold.
bool PlayerHoldObject::isHolding() const {
    if (!getHeldObject()) return false;
    std::shared_ptr<Physics::PhysicsBody> body = heldBody.lock();
    return body && body->isValid() && holdJoint;
}

bool PlayerHoldObject::canGrab(const TWObject::HoldableObject& holdable) const {
    std::shared_ptr<PlayerPhysicsObject> physics = playerPhysics();
    if (!physics) return false;
    std::shared_ptr<Physics::PhysicsBody> ground = physics->getGroundBody();
    if (ground && ground == holdable.getBody()) return false;
    // A player whose vertical velocity is at most maxPlayerPickUpVY may always grab. One rising
    // faster may grab only when the player's y plus pickUpYOffsetThresh is no higher than the
    // prop's activation point. Example: threshold 0.5, player y 2.0, prop y 2.0 with activation
    // point y 0.6 gives 2.5 <= 2.6, so the grab is allowed.
    if (playerVelocity().y() <= maxPlayerPickUpVY.getDouble()) return true;
    return physics->getPosition().y() + pickUpYOffsetThresh.getDouble() <=
           holdable.getPosition().y() + holdable.getActivationPoint().y();
}

bool PlayerHoldObject::tryGrab(TWObject::HoldableObject& holdable) {
    std::shared_ptr<PlayerState> state = playerState();
    std::shared_ptr<PlayerPhysicsObject> physics = playerPhysics();
    World::GameWorld* world = World::GameWorld::getInstance();
    // Anything already held refuses the grab; a second prop never replaces the first.
    if (!state || !physics || !world || getHeldObject()) return false;
    if (!holdable.canGrab() || !state->canGrab()) return false;
    // Measured between the prop's and the player's positions; updatePhase2 uses the same limit to
    // lose the prop.
    if ((holdable.getPosition() - physics->getPosition()).length() > setting("player.grabMaxDist")) return false;
    std::shared_ptr<Physics::PhysicsBody> body = holdable.getBody();
    // Only a prop living in the world can be carried: the weak reference
    // needs its shared owner.
    if (holdable.getSelf().expired() || !body || !body->isValid()) return false;

    // The hold fields are filled before listen and createHoldJoint, since createHoldJoint reads
    // heldBody.
    heldObject = holdable.getSelf();
    heldHoldable = &holdable;
    heldBody = body;
    // Comes before createHoldJoint, which scales the joint's max force by the body's mass as it is
    // after this call.
    holdable.setHeldMass();
    listen(world->getPhysicsWorld().getContactListener(), heldBody, preSolveEvent);
    createHoldJoint();
    holdable.onGrabbed();
    holdable.setDrawnCarried(true);
    // The target starts at the prop's own hold angle; rotateTarget and setTargetAngle change it
    // later.
    targetAngle = holdable.getHoldAngle();
    state->setHolding();
    return true;
}

void PlayerHoldObject::createHoldJoint() {
    World::GameWorld* world = World::GameWorld::getInstance();
    std::shared_ptr<Physics::PhysicsBody> body = heldBody.lock();
    if (!world || !body) return;
    Physics::PhysicsWorld& physicsWorld = world->getPhysicsWorld();
    // The anchor body is kept across holds and made again only when missing or no longer valid.
    if (!anchorBody || !anchorBody->isValid()) anchorBody = physicsWorld.createBody(Physics::BodyDef());
    Physics::MouseJointDef def;
    // The target starts at the body's current position; updatePhase2 moves it each step. Max force
    // is maxForceMult times mass, e.g. 50 times a mass of 2 gives 100.
    def.setTarget(body->getPosition())
        .setMaxForce(Setting::findSetting("physics.hold.maxForceMult").getFloat() * body->getMass())
        .setFrequency(Setting::findSetting("physics.hold.frequency").getFloat())
        .setDampingRatio(Setting::findSetting("physics.hold.dampingRatio").getFloat());
    def.setBodyA(anchorBody);
    def.setBodyB(body);
    holdJoint = physicsWorld.createMouseJoint(def);
}

bool PlayerHoldObject::release(bool thrown) {
    std::shared_ptr<PlayerState> state = playerState();
    if (!state) return false;
    // A throw needs canThrow, a drop needs isHoldingObject; a refusal returns false before
    // anything changes.
    if (thrown ? !state->canThrow() : !state->isHoldingObject()) return false;

    TWObject::HoldableObject* holdable = getHeldObject();
    std::shared_ptr<Physics::PhysicsBody> body = heldBody.lock();
    // When the prop or its body is already gone, the prop-side steps are skipped, but the hold is
    // still cleared and the state still changed below.
    if (holdable && body && body->isValid()) {
        holdable->restoreMass();
        const Math::Vector2 vPlayer = playerVelocity();
        // A prop moving faster relative to the player than dropMaxRelativeSpeed is given the
        // player's velocity, so letting go does not fling it.
        if ((body->getLinearVelocity() - vPlayer).length() > setting("physics.hold.dropMaxRelativeSpeed"))
            body->setLinearVelocity(vPlayer);
        std::shared_ptr<PlayerPhysicsObject> physics = playerPhysics();
        std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);
        if (thrown && physics && control) {
            const double facing = control->getFacingSign();
            // The throw only happens when the prop lies on the side the player faces; a prop
            // behind keeps its drop velocity.
            if (signOf(body->getPosition().x() - physics->getPosition().x()) == facing) {
                // The mass is in physics units; the speed comes out in them
                // and is scaled to world units.
                const float mass = body->getMass();
                // Speed is throwForce over mass, signed by facing; a zero mass gives no throw
                // speed at all.
                const float physicsSpeed =
                    mass > 0.0f ? static_cast<float>(Setting::findSetting("physics.hold.throwForce").getFloat() / mass * facing)
                                : 0.0f;
                double vx = Physics::physicsScale() * physicsSpeed;
                const double maxAccel = setting("physics.hold.maxThrowAccel");
                // Clamped to plus or minus maxThrowAccel, e.g. a scaled speed of -160 with a limit
                // of 100 becomes -100.
                vx = std::max(-maxAccel, std::min(maxAccel, vx));
                // A player already running faster in the same direction hands the prop the
                // player's own horizontal speed instead.
                if (signOf(vx) == signOf(vPlayer.x()) && std::fabs(vPlayer.x()) > std::fabs(vx)) vx = vPlayer.x();
                // Sets only the one component; the other keeps what the drop limit above left.
                body->setLinearVelocityComponent(false, vx);
            }
        }
        holdable->onReleased();
        World::GameWorld* world = World::GameWorld::getInstance();
        // Unsubscribes with the same event kind as tryGrab, so the held body's pre-solve calls
        // stop here.
        if (world) stopListening(world->getPhysicsWorld().getContactListener(), heldBody, preSolveEvent);
        Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
        // Dispatched only when the prop and its body were still there.
        if (events) events->dispatchEvent(std::make_shared<const PlayerDropHoldableEvent>(thrown));
    }
    // Runs whether or not the prop was still alive, so a failed lookup still ends the hold.
    clearHold();
    if (thrown)
        state->startThrow();
    else
        state->setNormal();
    return true;
}

// Matches by pointer only; any other prop is ignored. Unlike release, it restores no mass, sends
// no event and asks the state for no permission. It sets Normal only from Holding.
void PlayerHoldObject::forget(const TWObject::HoldableObject* holdable) {
    if (!holdable || holdable != heldHoldable) return;
    World::GameWorld* world = World::GameWorld::getInstance();
    if (world) stopListening(world->getPhysicsWorld().getContactListener(), heldBody, preSolveEvent);
    clearHold();
    std::shared_ptr<PlayerState> state = playerState();
    if (state && state->getActionState() == PlayerState::Holding) state->setNormal();
}

void PlayerHoldObject::clearHold() {
    // However the hold ends, the prop is drawn where it was before; one that
    // is going away needs nothing.
    if (heldHoldable && !heldObject.expired()) heldHoldable->setDrawnCarried(false);
    heldObject.reset();
    heldHoldable = nullptr;
    heldBody.reset();
    // With the joint and body references gone, isHolding is false until the next grab.
    holdJoint.reset();
}

void PlayerHoldObject::rotateTarget(bool reverse) {
    // targetAngleInc is in degrees, e.g. 15 gives a step of about 0.2618 radians; reverse turns
    // the other way.
    const double step = Math::degreesToRadians(targetAngleInc.getDouble());
    targetAngle = Math::Angle(targetAngle.radians() + (reverse ? -step : step));
}

void PlayerHoldObject::updatePhase2(World::PhaseContext& context) {
    // A hold that broke since the last step (prop or body gone, or no joint) is cleared and the
    // player returned to Normal.
    if (heldHoldable && !isHolding()) {
        clearHold();
        std::shared_ptr<PlayerState> state = playerState();
        if (state) state->setNormal();
    }
    std::shared_ptr<PlayerPhysicsObject> physics = playerPhysics();
    // Waits for the player's physics object to run in this phase first, so the target uses its
    // updated position; when the context allows no more reruns it goes on anyway.
    if (physics && !context.wasRun(physics.get()) && context.mayRepeat()) {
        context.scheduleRerun(getSelf().lock());
        return;
    }
    if (!isHolding() || !physics) return;
    std::shared_ptr<Physics::PhysicsBody> body = heldBody.lock();
    std::shared_ptr<PlayerControl> control = currentPlayerPart(&GlobalPlayerManager::getPlayerControl);
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!control || !world) return;

    const Math::Vector2 propPos = body->getPosition();
    const Math::Vector2 playerPos = physics->getPosition();
    // Lost when beyond grabMaxDist, or when a ray from player to prop hits anything. The ray
    // ignores the prop's own body and uses the player's line-of-sight filter.
    bool lost = (propPos - playerPos).length() > setting("player.grabMaxDist");
    if (!lost) {
        Physics::BodyAnyCallback blocker;
        blocker.setFilter(playerLineOfSightFilter());
        Physics::BodySet ignored;
        ignored.addBody(body);
        blocker.setIgnoredBodies(ignored);
        world->getPhysicsWorld().rayCast(playerPos, propPos, &blocker);
        lost = blocker.hasHit();
    }
    if (lost) {
        // A lost prop is dropped, not thrown.
        release(false);
        return;
    }
    const double seconds = context.getTime().getSeconds();
    // The target leads the hold position by player velocity times step time times
    // velocityLeadFactor, e.g. velocity (4,0), 0.02 s and factor 2 put it 0.16 ahead.
    holdJoint->setTarget(control->getHoldPosition() + playerVelocity() * (seconds * velocityLeadFactor.getDouble()));
    updateRotation(seconds);
    // Added again every step, because PlayerPhysicsObject rebuilds its ignored set in phase 4.
    // After the hold ends, the prop stays ignored only while it keeps overlapping the player.
    physics->addIgnoredBody(body);
}

void PlayerHoldObject::updateRotation(double seconds) {
    std::shared_ptr<Physics::PhysicsBody> body = heldBody.lock();
    if (!body) return;
    const Math::Angle angle = body->getAngle();
    const double gap = angle.distanceTo(targetAngle).radians();
    double wanted = 0.0;
    // Within angleTolerance degrees the wanted spin is zero. Beyond it, the gap is closed over
    // rotationTime seconds, capped at maxRotationRate; a zero rotationTime spins at the cap.
    if (Math::radiansToDegrees(gap) > angleTolerance.getDouble()) {
        const double time = rotationTime.getDouble();
        const double cap = Math::degreesToRadians(maxRotationRate.getDouble());
        wanted = time > 0.0 ? std::min(gap / time, cap) : cap;
        // A sweep longer than pi means the short way round is the other direction, so the wanted
        // spin changes sign.
        if (angle.sweepTo(targetAngle).radians() > M_PI) wanted = -wanted;
    }
    double omega = body->getAngularVelocity().radians();
    // The spin moves towards the wanted value by at most rotationChangeRate degrees per second
    // times the step, e.g. rate 360 and 0.02 s allow 7.2 degrees, about 0.1257 radians, per step.
    const double maxChange = rotationChangeRate.getDouble() * seconds;
    if (std::fabs(Math::radiansToDegrees(omega - wanted)) < maxChange)
        omega = wanted;
    else
        omega += signOf(wanted - omega) * Math::degreesToRadians(maxChange);
    body->setAngularVelocity(Math::AngleDelta(omega));
}

// Called only for contacts of the held body, as tryGrab subscribes it; zero friction per contact
// lets the carried prop slide along what it touches.
void PlayerHoldObject::PreSolve(b2Contact* contact, const b2Manifold*) { contact->SetFriction(0.0f); }

}  // namespace TWPlayer
}  // namespace Project
