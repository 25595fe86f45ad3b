/*
 * Moves the player with two Box2D bodies, a standing body and a zero-gravity grapple body, only
 * one active at a time. setBodyMode swaps them, carrying over the position, zeroing velocity,
 * moving the pre-solve subscription and freeing the new body from overlaps. Phase 2 runs run,
 * jump, brake and fall cap over a MovementStep and writes the velocity back, or steers the grapple
 * pull. Phase 4 ends a finished grapple, renews the ignored bodies, rescans contacts for ground
 * and keeps a player who walks off an edge on the slope below. PreSolve, which sets grappleEnded
 * and collects still-overlapping ignored bodies, feeds the next phase 4.
 */
#include "player/PlayerPhysicsObject.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "foundation/container/Vector.h"
#include "foundation/event/ExplosionEvent.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/BodyFirstHitCallback.h"
#include "geometry/physics/BodyFixtureAppendCallback.h"
#include "geometry/physics/ContactEvent.h"
#include "geometry/physics/ContactOverlap.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsQueries.h"
#include "geometry/physics/PhysicsUnits.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/spatial/Circle.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/ShapeList.h"
#include "geometry/world/PhaseContext.h"
#include "object/prop/HoldableObject.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerActionStateEvent.h"
#include "player/PlayerControl.h"
#include "player/PlayerDangerEvent.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "weapon/GrappleGun.h"

namespace Project {
namespace TWPlayer {

namespace {

// Indexed like bodies and localBounds, so the order follows the StandingBody and GrappleBody
// indices used in addedToWorld.
const char* const shapeListNames[2] = {"player/standingShape", "player/grappleShape"};

// Unlike the signOf used for holding, zero maps to 0 here, so a zero value never equals a sign of
// plus or minus one in the comparisons below.
double signOf(double value) { return value > 0.0 ? 1.0 : (value < 0.0 ? -1.0 : 0.0); }

std::shared_ptr<PlayerControl> playerControl() { return currentPlayerPart(&GlobalPlayerManager::getPlayerControl); }

// The fixture of the contact that is not on the body, and whether the body
// is the contact's fixture A (Box2D's normal points from A to B).
b2Fixture* otherFixture(b2Contact* contact, const b2Body* own, bool* ownIsA) {
    const bool a = contact->GetFixtureA()->GetBody() == own;
    if (ownIsA) *ownIsA = a;
    return a ? contact->GetFixtureB() : contact->GetFixtureA();
}

}  // namespace

// currentBody starts at NoBody, so position, movement and state-change calls do nothing until
// addedToWorld builds the bodies.
PlayerPhysicsObject::PlayerPhysicsObject()
    : localBounds{Spatial::AlignedBox2D(Math::Vector2(), Math::Vector2()),
                  Spatial::AlignedBox2D(Math::Vector2(), Math::Vector2())},
      currentBody(NoBody),
      grappleEnded(false),
      groundFixture(nullptr),
      onGround(false),
      groundChanged(true),
      groundFriction(0.0),
      skippedLastScan(false),
      jumped(false),
      jumpRemaining(0.0),
      runAccel(Setting::findSetting("physics.player.runAccel")),
      airRunAccel(Setting::findSetting("physics.player.airRunAccel")),
      gravityFactor(Setting::findSetting("physics.player.gravityFactor")),
      maxGravityFactor(Setting::findSetting("physics.player.maxGravityFactor")),
      groundDeccel(Setting::findSetting("physics.player.groundDeccel")),
      maxRunSpeed(Setting::findSetting("physics.player.maxRunSpeed")),
      groundNormalThreshhold(Setting::findSetting("physics.player.groundNormalThreshhold")),
      skipGroundVYThresh(Setting::findSetting("physics.player.skipGroundVYThresh")),
      relativeGroundVYThresh(Setting::findSetting("physics.player.relativeGroundVYThresh")),
      groundRunOppositeForceFactor(Setting::findSetting("physics.player.groundRunOppositeForceFactor")),
      minJumpAccel(Setting::findSetting("physics.player.minJumpAccel")),
      jumpAccel(Setting::findSetting("physics.player.jumpAccel")),
      numJumpSubSteps(Setting::findSetting("physics.player.numJumpSubSteps")),
      terminalVelocity(Setting::findSetting("physics.defaultTerminalVelocity")),
      embedEscapeDistance(Setting::findSetting("physics.player.embedEscapeDistance")),
      numEmbedEscapeChecks(Setting::findSetting("physics.player.numEmbedEscapeChecks")) {
    // Action-state changes swap the body; explosions are checked for danger to the player.
    addObserver(std::make_shared<Event::MethodObserver<PlayerPhysicsObject, PlayerActionStateEvent>>(
        this, &PlayerPhysicsObject::onActionStateChanged));
    addObserver(std::make_shared<Event::MethodObserver<PlayerPhysicsObject, Event::ExplosionEvent>>(
        this, &PlayerPhysicsObject::onExplosion));
}

PlayerPhysicsObject::~PlayerPhysicsObject() {}

Physics::PhysicsWorld* PlayerPhysicsObject::physicsWorld() const {
    World::GameWorld* world = World::GameWorld::getInstance();
    return world ? &world->getPhysicsWorld() : nullptr;
}

// Null in NoBody mode or when the current body is missing or invalid; most methods here return
// early on null.
Physics::PhysicsBody* PlayerPhysicsObject::activeBody() const {
    if (currentBody != StandingBody && currentBody != GrappleBody) return nullptr;
    Physics::PhysicsBody* body = bodies[currentBody].get();
    return body && body->isValid() ? body : nullptr;
}

void PlayerPhysicsObject::addedToWorld(World::GameWorld& world) {
    const Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    // Both bodies are built inactive; setBodyMode(StandingBody) below activates only the standing
    // one.
    for (int i = 0; i < 2; ++i) {
        Physics::BodyDef def;
        def.setType(b2_dynamicBody).setAllowSleep(false).setFixedRotation(true);
        // Only the standing body falls: the grapple pull flies straight.
        if (i == GrappleBody) def.setGravityScale(0.0f);
        bodies[i] = world.getPhysicsWorld().createBody(def);
        // A body that fails to be created leaves its slot null; setBodyMode then still switches
        // the index but activates nothing.
        if (!bodies[i]) continue;
        addBody(bodies[i]);
        std::shared_ptr<const Spatial::ShapeList> list =
            resources ? std::dynamic_pointer_cast<const Spatial::ShapeList>(
                            resources->getResource(Resource::shapeListType, shapeListNames[i]))
                      : std::shared_ptr<const Spatial::ShapeList>();
        // Without a usable shape list the body has no fixtures, and its bounds and filter keep
        // their defaults.
        if (list && !list->isEmpty()) {
            bodies[i]->addShapeList(*list);
            localBounds[i] = Spatial::shapeListBounds(*list);
            const b2Fixture* first = bodies[i]->getB2Body()->GetFixtureList();
            if (first) {
                // Crosswise: the fixtures whose category this body's mask
                // takes and whose mask takes this body's category.
                const b2Filter& filter = first->GetFilterData();
                bodyFilters[i].setCategoryBits(filter.maskBits);
                bodyFilters[i].setCategoryMode(Physics::MatchAnyBit);
                bodyFilters[i].setMaskBits(filter.categoryBits);
                bodyFilters[i].setMaskMode(Physics::MatchAnyBit);
                bodyFilters[i].setIgnoreSensors(true);
            }
        }
        bodies[i]->setActive(false);
    }
    // currentBody is still NoBody here, so this first switch has no previous body to carry over or
    // deactivate.
    setBodyMode(StandingBody);
}

void PlayerPhysicsObject::setBodyMode(std::int32_t index) {
    // Switching to the current mode, or to any index other than the two bodies, does nothing.
    if (index == currentBody || (index != StandingBody && index != GrappleBody)) return;
    Physics::PhysicsWorld* world = physicsWorld();
    const std::shared_ptr<Physics::PhysicsBody>& next = bodies[index];
    if (currentBody == StandingBody || currentBody == GrappleBody) {
        const std::shared_ptr<Physics::PhysicsBody>& previous = bodies[currentBody];
        if (previous) {
            previous->setActive(false);
            // A change of body always stops the player.
            if (next) {
                next->setPosition(previous->getPosition());
                next->clearLinearVelocity();
            }
            // The pre-solve subscription follows the active body, so PreSolve sees contacts of the
            // body in use only.
            if (world) stopListening(world->getContactListener(), previous, Physics::ContactPreSolve);
        }
    }
    currentBody = index;
    if (next) {
        next->setActive(true);
        if (world) listen(world->getContactListener(), next, Physics::ContactPreSolve);
        setMainBody(next.get());
    }
    // The two bodies have different shapes, so the new one may start inside something;
    // escapeEmbedding nudges it out.
    escapeEmbedding();
}

void PlayerPhysicsObject::onActionStateChanged(const std::shared_ptr<const PlayerActionStateEvent>& event) {
    // Events before addedToWorld are ignored. Entering Grappling swaps to the grapple body and
    // clears any stale grappleEnded; every other state uses the standing body.
    if (currentBody == NoBody) return;
    if (event->getNewState() == PlayerState::Grappling) {
        setBodyMode(GrappleBody);
        grappleEnded = false;
    } else {
        setBodyMode(StandingBody);
    }
}

// The origin when no body is active.
Math::Vector2 PlayerPhysicsObject::getPosition() const {
    const Physics::PhysicsBody* body = activeBody();
    return body ? body->getPosition() : Math::Vector2();
}

void PlayerPhysicsObject::setPosition(const Math::Vector2& position) {
    Physics::PhysicsBody* body = activeBody();
    if (body) body->setPosition(position);
}

void PlayerPhysicsObject::clearVelocity() {
    Physics::PhysicsBody* body = activeBody();
    if (body) body->clearLinearVelocity();
}

Spatial::AlignedBox2D PlayerPhysicsObject::getLocalBounds() const {
    // In NoBody mode the standing body's bounds and filter stand in.
    const std::int32_t index = currentBody == GrappleBody ? GrappleBody : StandingBody;
    return localBounds[index];
}

Physics::FixtureFilter PlayerPhysicsObject::getBodyFilter() const {
    const std::int32_t index = currentBody == GrappleBody ? GrappleBody : StandingBody;
    return bodyFilters[index];
}

std::shared_ptr<Physics::PhysicsBody> PlayerPhysicsObject::getGroundBody() const {
    std::shared_ptr<Physics::PhysicsBody> body = groundBody.lock();
    return body && body->isValid() ? body : std::shared_ptr<Physics::PhysicsBody>();
}

// groundFixture is a raw Box2D pointer kept from the last scan; it is handed out only if it is
// still in the ground body's fixture list.
b2Fixture* PlayerPhysicsObject::getGroundFixture() const {
    std::shared_ptr<Physics::PhysicsBody> body = getGroundBody();
    if (!body || !groundFixture) return nullptr;
    for (b2Fixture* fixture = body->getB2Body()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture == groundFixture) return fixture;
    }
    return nullptr;
}

// Goes into both sets: ignoredBodies disables its contacts, and addedIgnoredBodies marks it as
// added this step, so PreSolve disables its contacts even without overlap.
void PlayerPhysicsObject::addIgnoredBody(const std::shared_ptr<Physics::PhysicsBody>& body) {
    ignoredBodies.addBody(body);
    addedIgnoredBodies.addBody(body);
}

void PlayerPhysicsObject::updatePhase2(World::PhaseContext& context) {
    if (currentBody == GrappleBody) {
        updateGrapplePull();
    } else if (currentBody == StandingBody) {
        updateMovement(context.getTime().getSeconds());
    }
}

void PlayerPhysicsObject::updateGrapplePull() {
    // Over once the body touched something; phase 4 then returns to Normal.
    if (grappleEnded) return;
    std::shared_ptr<PlayerWeaponState> weapons = currentPlayerPart(&GlobalPlayerManager::getPlayerWeaponState);
    std::shared_ptr<TWWeapon::GrappleGun> gun =
        weapons ? std::dynamic_pointer_cast<TWWeapon::GrappleGun>(weapons->getActiveWeapon())
                : std::shared_ptr<TWWeapon::GrappleGun>();
    // With no grapple gun active, the pull ends and phase 4 returns the player to Normal.
    if (!gun) {
        grappleEnded = true;
        return;
    }
    Physics::PhysicsBody* body = activeBody();
    if (!body) return;
    const Math::Vector2 toPoint = gun->getGrapplePoint() - getPosition();
    // Exactly on the point there is no way to go: the body stays as it is
    // until the gun sees the pull complete.
    if (toPoint.isZero()) return;
    // Set, not added: the grapple body has no gravity and flies straight.
    body->setLinearVelocity(toPoint.normalized() * Setting::findSetting("grappleGun.grappleSpeed").getDouble());
}

void PlayerPhysicsObject::updateMovement(double dt) {
    Physics::PhysicsBody* body = activeBody();
    if (!body) return;
    std::shared_ptr<PlayerControl> control = playerControl();
    MovementStep step;
    step.dt = dt;
    step.walk = control ? control->getWalk() : 0.0;
    step.v = body->getLinearVelocity();
    step.playerMass = body->getMass();
    step.ground = getGroundBody();
    // The tangent that points to the right along the ground.
    step.t = Math::Vector2(1.0, 0.0);
    // Turns the ground normal clockwise: flat ground with normal (0,1) gives the tangent (1,0).
    if (onGround) step.t = groundNormal.rotatedMinus90();

    // The order is part of the model: the jump sees the run's push, the
    // brake only a step without a jump, and the cap everything.
    run(step);
    startJump(step, control.get());
    continueJump(step, control.get());
    brake(step);
    capFallSpeed(step);
    body->setLinearVelocity(step.v);
}

void PlayerPhysicsObject::run(MovementStep& step) const {
    const double walk = step.walk;
    if (walk == 0.0) return;
    const Math::Vector2& t = step.t;
    Math::Vector2& v = step.v;
    // On ground the push scales with the square root of ground friction, e.g. friction 0.25 halves
    // it; in the air airRunAccel applies unchanged.
    const double accel = onGround ? runAccel.getDouble() * std::sqrt(groundFriction) : airRunAccel.getDouble();
    double maxSpeed = maxRunSpeed.getDouble();
    // On ground the speed cap scales with how far the walk input goes, e.g. walk 0.5 halves it.
    if (onGround) maxSpeed *= std::fabs(walk);
    double dv = step.dt * accel;
    if (onGround) {
        // c is the tangent's x squared, so on a 45 degree slope, with t about (0.707,0.707), both
        // push and cap are halved.
        const double c = t.x() * t.x();
        dv *= c;
        maxSpeed *= c;
        // Running up a slope is helped against gravity, by the same
        // factor whichever way the slope faces.
        if (t.y() * signOf(walk) > 0.0) {
            // The boost is 1 plus gravityFactor times (1 minus the normal's y), limited by
            // maxGravityFactor, e.g. factor 2 and normal y 0.707 give about 1.586.
            const double f = std::min(1.0 + gravityFactor.getDouble() * (1.0 - groundNormal.y()),
                                      maxGravityFactor.getDouble());
            dv *= f;
            maxSpeed *= f;
        }
    }
    // Speed along the tangent relative to the ground, so a moving platform's own motion does not
    // count.
    const double rel = (v - groundVelocity).dot(t);
    const bool same = signOf(rel) == signOf(walk);
    // No push beyond the cap; a faster player is not slowed.
    if (same && maxSpeed <= std::fabs(rel)) return;
    // Trims the push to land exactly on the cap, e.g. cap 5, relative speed 4.5 and dv 1 leave dv
    // 0.5.
    if (same && maxSpeed < std::fabs(rel) + dv) dv = maxSpeed - std::fabs(rel);
    const Math::Vector2 push = t * (dv * signOf(walk));
    v += push;
    const double factor = groundRunOppositeForceFactor.getDouble();
    if (step.ground && factor > 0.0 && step.ground->getMass() > 0.0f) {
        // The opposite push goes only to a ground body with positive mass, at the ground point,
        // scaled by the player's mass and the factor.
        step.ground->applyForce(push * (-step.playerMass * factor), groundPoint);
    }
}

void PlayerPhysicsObject::startJump(MovementStep& step, PlayerControl* control) {
    // Cleared every step first, so jumped marks only a jump started in this step.
    jumped = false;
    if (!control || !control->isJumpRequested() || !onGround || !canJumpFromGround()) return;
    const Math::Vector2& v = step.v;
    // On a slope the upward speed the player already has counts.
    const double up = std::max(0.0, std::sqrt(std::fabs(step.t.y())) * (v.y() - groundVelocity.y()));
    // Example: tangent y 0.25 gives sqrt 0.5; a relative upward speed of 4 makes up 2, so
    // jumpAccel 10 leaves 8 to add.
    jumpRemaining = jumpAccel.getDouble() - up;
    if (step.ground && step.ground->getMass() > 0.0f) {
        const double factor = Setting::findSetting("physics.player.groundJumpOppositeForceFactor").getDouble();
        step.ground->applyForce(Math::Vector2(0.0, -jumpRemaining * step.playerMass * factor), groundPoint);
    }
    // Tops the rise up so the final vertical speed can reach jumpAccel. For vy -3 and remaining
    // 10, 10 > 7, so remaining becomes 13; for vy 4 and remaining 8, 10 <= 12, so nothing changes.
    if (jumpAccel.getDouble() > v.y() + jumpRemaining) jumpRemaining = jumpAccel.getDouble() - v.y();
    control->clearJumpRequest();
    jumped = true;
    Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
    if (events) events->dispatchTrigger(Event::PlayerJumpedTrigger);
}

void PlayerPhysicsObject::continueJump(MovementStep& step, const PlayerControl* control) {
    if (!(jumpRemaining > 0.0)) return;
    // Letting go of the button ends the jump's rise.
    if (!(control && control->isJumpHeld()) && !jumped) {
        jumpRemaining = 0.0;
        return;
    }
    Math::Vector2& v = step.v;
    const double minJump = minJumpAccel.getDouble();
    double g;
    // The step that starts a jump adds minJumpAccel at once. Later steps, or a first step with
    // less than that left, add (jumpAccel minus minJump) divided by numJumpSubSteps each. Example:
    // jumpAccel 10, minJump 4, 3 sub-steps and 10 to add give 4, then 2, 2 and 2.
    if (jumped && minJump <= jumpRemaining) {
        g = minJump;
        // A falling player's fall is cancelled first.
        if (minJump > v.y() + minJump) g = std::min(jumpRemaining, minJump - v.y());
    } else {
        // Without sub-steps the rest comes at once.
        const double subSteps = numJumpSubSteps.getDouble();
        const double rest = subSteps > 0.0 ? (jumpAccel.getDouble() - minJump) / subSteps : jumpRemaining;
        g = std::min(jumpRemaining, rest);
    }
    // A step that would add nothing ends the jump.
    if (g > 0.0) {
        v.setY(v.y() + g);
        jumpRemaining -= g;
    } else {
        jumpRemaining = 0.0;
    }
}

void PlayerPhysicsObject::brake(MovementStep& step) const {
    Math::Vector2& v = step.v;
    // Brakes only with no walk input, on ground, without a jump this step, and not rising relative
    // to the ground by more than 0.001.
    const bool standing = step.walk == 0.0 && onGround && !jumped && v.y() - groundVelocity.y() <= 0.001;
    if (!standing) return;
    // Braking stops the player relative to the ground, never reverses.
    const Math::Vector2& t = step.t;
    const double rel = (v - groundVelocity).dot(t);
    // Example: dt 0.02, groundDeccel 10, relative speed 3 and friction 0.5 give 0.02 × 10 × 3 ×
    // 0.25 = 0.15.
    double b = step.dt * groundDeccel.getDouble() * rel * groundFriction * groundFriction;
    // A braking step larger than the speed itself stops the player exactly relative to the ground.
    if (std::fabs(rel) < std::fabs(b)) b = rel;
    v -= t * b;
}

void PlayerPhysicsObject::capFallSpeed(MovementStep& step) const {
    if (onGround) return;
    Math::Vector2& v = step.v;
    const double terminal = terminalVelocity.getDouble();
    const double speed = v.length();
    // Limits the whole speed, not just the fall, and only in the air, e.g. terminal 20 scales
    // (15,20), speed 25, to (12,16).
    if (speed > terminal && speed > 0.0) v = v / speed * terminal;
}

bool PlayerPhysicsObject::canJumpFromGround() const {
    if (!onGround) return false;
    std::shared_ptr<Physics::PhysicsBody> ground = getGroundBody();
    const TWObject::HoldableObject* prop =
        ground ? dynamic_cast<const TWObject::HoldableObject*>(ground->getParent()) : nullptr;
    // Not off a prop that is falling or carried.
    return prop ? prop->isGrounded() : true;
}

void PlayerPhysicsObject::updatePhase4(World::PhaseContext&) {
    // Ignored bodies are renewed before updateDownSlope, whose ray cast uses them; scanGround sets
    // the onGround and groundChanged that updateDownSlope reads.
    if (grappleEnded) {
        std::shared_ptr<PlayerState> state = currentPlayerPart(&GlobalPlayerManager::getPlayerState);
        if (state) state->setNormal();
        grappleEnded = false;
    }
    refreshIgnoredBodies();
    scanGround();
    updateDownSlope();
}

void PlayerPhysicsObject::refreshIgnoredBodies() {
    // An ignored body stays ignored while it keeps overlapping the player.
    ignoredBodies.clear();
    addedIgnoredBodies.clear();
    // Only bodies PreSolve saw still overlapping during the last step stay ignored.
    // addedIgnoredBodies empties, so from now on such a body stays disabled only while it really
    // overlaps.
    for (const b2Body* body : ignoredStillOverlapping) ignoredBodies.addB2Body(body);
    ignoredStillOverlapping.clear();
}

void PlayerPhysicsObject::scanGround() {
    const bool wasOnGround = onGround;
    bool skipped = false;
    // Only the standing body can have ground; in grapple mode the player is always airborne.
    if (currentBody != StandingBody) {
        onGround = false;
    } else {
        onGround = false;
        groundNormal.setZero();
        groundFriction = 0.0;
        groundVelocity.setZero();
        groundFixture = nullptr;
        groundBody.reset();
        Physics::PhysicsBody* body = activeBody();
        const Math::Vector2 v = body ? body->getLinearVelocity() : Math::Vector2();
        // No scan in the step of a jump or while rising faster than skipGroundVYThresh, so a
        // take-off is not read as ground.
        if (body && !jumped && !(v.y() > skipGroundVYThresh.getDouble())) {
            bool right;
            // The direction used to pick among contacts: the horizontal velocity, or when standing
            // still the walk input, with zero counting as right.
            if (v.x() != 0.0) {
                right = v.x() > 0.0;
            } else {
                std::shared_ptr<PlayerControl> control = playerControl();
                right = (control ? control->getWalk() : 0.0) >= 0.0;
            }
            const b2Body* own = body->getB2Body();
            bool chosen = false;
            double best = 0.0;
            for (b2ContactEdge* edge = body->getB2Body()->GetContactList(); edge; edge = edge->next) {
                b2Contact* contact = edge->contact;
                if (!contact->IsTouching() || !contact->IsEnabled()) continue;
                bool ownIsA = false;
                b2Fixture* other = otherFixture(contact, own, &ownIsA);
                if (other->IsSensor()) continue;
                b2WorldManifold manifold;
                contact->GetWorldManifold(&manifold);
                // From the other body to the player.
                Math::Vector2 n = Physics::fromB2Vec2(manifold.normal);
                if (ownIsA) n = n.negated();
                const Math::Vector2 p = Physics::fromPhysicsVector(manifold.points[0]);
                const Math::Vector2 g =
                    Physics::fromPhysicsVector(other->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]));
                // A normal whose y is below groundNormalThreshhold is wall or ceiling, e.g. with
                // 0.7 a 45 degree slope, whose normal y is about 0.707, still counts as ground.
                if (n.y() < groundNormalThreshhold.getDouble()) {
                    // Walls and ceilings have no friction.
                    contact->SetFriction(0.0f);
                    continue;
                }
                // Only on the first scan after being airborne, and never two scans in a row, a
                // contact the player moves away from faster than it rises is passed over.
                if (!skippedLastScan && !wasOnGround && v.y() * n.y() > g.y() + relativeGroundVYThresh.getDouble()) {
                    // Moving away from this surface faster than it moves.
                    skipped = true;
                    continue;
                }
                // The contact farthest in the moving direction wins.
                if (!chosen || (right && best < p.x()) || (!right && best > p.x())) {
                    chosen = true;
                    groundNormal = n;
                    groundVelocity = g;
                    groundPoint = p;
                    Physics::PhysicsBody* otherBody = Physics::physicsBodyOf(other->GetBody());
                    groundBody = otherBody ? otherBody->getSelf() : std::weak_ptr<Physics::PhysicsBody>();
                    groundFixture = other;
                    best = p.x();
                }
                // Friction is the highest among all ground contacts, not that of the chosen one.
                groundFriction = std::max(groundFriction, static_cast<double>(other->GetFriction()));
                // Undoes a zero friction that PreSolve or an earlier scan may have set on this
                // contact while it counted as a wall.
                contact->ResetFriction();
                onGround = true;
            }
        }
    }
    groundChanged = wasOnGround != onGround;
    // Remembered only when the skip left the player airborne, so the next scan takes the contact.
    skippedLastScan = skipped && !onGround;
    if (!wasOnGround && onGround) {
        Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
        if (events) events->dispatchTrigger(Event::PlayerLandedTrigger);
    }
    const Physics::PhysicsBody* body = activeBody();
    // Standing on ground while not rising cancels any rise left from a jump.
    if (onGround && body && body->getLinearVelocity().y() <= 0.0) jumpRemaining = 0.0;
}

void PlayerPhysicsObject::updateDownSlope() {
    // Only right after the player walked off the ground.
    if (!groundChanged || onGround || jumped) return;
    Physics::PhysicsBody* body = activeBody();
    Physics::PhysicsWorld* world = physicsWorld();
    if (!body || !world) return;
    const Math::Vector2 v = body->getLinearVelocity();
    if (v.x() == 0.0) return;
    const Math::Vector2 p = body->getPosition();
    const Spatial::AlignedBox2D& b = getLocalBounds();
    // The leading edge, and how far below it a slope is still followed.
    const double x = p.x() + (v.x() > 0.0 ? b.getMaxX() : b.getMinX());
    // Probe length is width times maxInclineChange minus minY, e.g. width 1, factor 1 and minY -1
    // give 2.
    const double length = b.getWidth() * Setting::findSetting("physics.player.downSlopeTrans.maxInclineChange").getDouble() -
                           b.getMinY();
    const double separation = Setting::findSetting("physics.player.downSlopeTrans.checkSeparation").getDouble();
    // Two downward probes from the player's centre height: one a separation behind the leading
    // edge, one at it.
    const Math::Vector2 starts[2] = {Math::Vector2(x - signOf(v.x()) * separation, p.y()), Math::Vector2(x, p.y())};
    Math::Vector2 hits[2];
    double groundVY = 0.0;
    for (int i = 0; i < 2; ++i) {
        Physics::BodyFirstHitCallback callback;
        callback.setFilter(getBodyFilter());
        callback.setIgnoredBodies(ignoredBodies);
        world->rayCast(starts[i], starts[i] - Math::Vector2(0.0, length), &callback);
        std::shared_ptr<Physics::PhysicsBody> hitBody = callback.getHit().getBody().lock();
        // Either probe missing leaves the velocity as it is.
        if (!callback.getHit().hasHit() || !hitBody) return;
        hits[i] = callback.getHit().getPoint();
        const double vy = hitBody->getLinearVelocity().y();
        // Takes the faster upward of the two hit bodies' vertical velocities.
        groundVY = i == 0 ? vy : std::max(groundVY, vy);
    }
    const Math::Vector2 slope = hits[1] - hits[0];
    // Both probes on one point give no direction: leave the velocity.
    if (slope.lengthSquared() <= 0.0) return;
    const Math::Vector2 s = slope.normalized();
    // Unless the player rises relative to that ground by more than vyThresh, the velocity is
    // projected onto the slope, e.g. v (4,0) and s (0.8,-0.6) give 3.2 along it, so (2.56,-1.92).
    if (v.y() - groundVY <= Setting::findSetting("physics.player.downSlopeTrans.vyThresh").getDouble()) {
        body->setLinearVelocity(s * v.dot(s));
    }
}

// A broad AABB query with the player's filter and ignored bodies comes first, then an exact Box2D
// overlap test of every own fixture child against each found fixture child, with the own transform
// shifted by offset.
bool PlayerPhysicsObject::overlapsAt(const Math::Vector2& offset) const {
    const Physics::PhysicsBody* body = activeBody();
    Physics::PhysicsWorld* world = physicsWorld();
    if (!body || !world) return false;
    const b2Body* own = body->getB2Body();
    // A body with no fixtures overlaps nothing.
    if (!own->GetFixtureList()) return false;
    Spatial::AlignedBox2D box = getLocalBounds();
    box.translate(body->getPosition() + offset);
    Container::Vector<b2Fixture*> found;
    Physics::BodyFixtureAppendCallback callback(found);
    callback.setFilter(getBodyFilter());
    callback.setIgnoredBodies(ignoredBodies);
    world->queryAABB(box, &callback);

    b2Transform moved = own->GetTransform();
    moved.p += Physics::toPhysicsVector(offset);
    for (std::uint32_t i = 0; i < found.size(); ++i) {
        const b2Fixture* other = found.get(i);
        if (other->GetBody() == own || !other->GetShape()) continue;
        for (const b2Fixture* mine = own->GetFixtureList(); mine; mine = mine->GetNext()) {
            for (int32 a = 0; a < mine->GetShape()->GetChildCount(); ++a) {
                for (int32 c = 0; c < other->GetShape()->GetChildCount(); ++c) {
                    if (b2TestOverlap(mine->GetShape(), a, other->GetShape(), c, moved, other->GetBody()->GetTransform())) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

void PlayerPhysicsObject::escapeEmbedding() {
    if (!overlapsAt(Math::Vector2())) return;
    Physics::PhysicsBody* body = activeBody();
    Physics::PhysicsWorld* world = physicsWorld();
    if (!body || !world) return;
    // Zero checks tries nothing, and when no spot is free the body stays where it is.
    const std::int32_t checks = numEmbedEscapeChecks.getInt();
    const Math::Vector2 position = body->getPosition();
    const Math::Vector2 directions[4] = {Math::Vector2(0, 1), Math::Vector2(0, -1), Math::Vector2(1, 0),
                                         Math::Vector2(-1, 0)};
    // The smallest tested distance first; up before down before right
    // before left at each.
    for (std::int32_t i = 1; i <= checks; ++i) {
        // Example: distance 0.5 and 5 checks try 0.1, 0.2 and so on up to 0.5 in each direction.
        const double distance = embedEscapeDistance.getDouble() * i / checks;
        for (const Math::Vector2& direction : directions) {
            const Math::Vector2 offset = direction * distance;
            // A spot counts only if it is free and the straight path to it is clear, so the body
            // is not moved through a thin wall.
            if (!overlapsAt(offset) &&
                Physics::isSegmentClear(*world, position, position + offset, getBodyFilter(), ignoredBodies)) {
                body->setPosition(position + offset);
                return;
            }
        }
    }
}

void PlayerPhysicsObject::PreSolve(b2Contact* contact, const b2Manifold*) {
    const Physics::PhysicsBody* body = activeBody();
    if (!body) return;
    bool ownIsA = false;
    b2Fixture* other = otherFixture(contact, body->getB2Body(), &ownIsA);
    if (contact->IsTouching()) {
        const b2Body* otherBody = other->GetBody();
        // lacksBody false means the other body is in the ignored set.
        if (!ignoredBodies.lacksBody(otherBody)) {
            // Kept past the step it was added in only while the shapes
            // overlap: Box2D already counts a prop set down a hair beside
            // the player as touching, and keeping that one would let her
            // walk through it.
            const bool overlapping = Physics::contactShapesOverlap(*contact);
            if (overlapping || !addedIgnoredBodies.lacksBody(otherBody)) {
                contact->SetEnabled(false);
                if (overlapping) ignoredStillOverlapping.push_back(otherBody);
                return;
            }
        }
        // Any real contact ends a grapple pull.
        if (currentBody == GrappleBody) grappleEnded = true;
    }
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // The normal is flipped to point from the other body to the player, as in scanGround, so only
    // contacts that hold the player up keep friction.
    const double normalY = ownIsA ? -manifold.normal.y : manifold.normal.y;
    if (normalY < groundNormalThreshhold.getDouble()) contact->SetFriction(0.0f);
}

void PlayerPhysicsObject::reset() {
    World::GameWorld* world = World::GameWorld::getInstance();
    // Back to the playerStart marker, or to the origin with no world, with velocity cleared.
    teleport(world ? world->getMarker("playerStart") : Math::Vector2());
}

void PlayerPhysicsObject::teleport(const Math::Vector2& position) {
    setPosition(position);
    clearVelocity();
}

void PlayerPhysicsObject::onExplosion(const std::shared_ptr<const Event::ExplosionEvent>& event) {
    const Physics::PhysicsBody* body = activeBody();
    if (!body) return;
    Spatial::AlignedBox2D box = getLocalBounds();
    box.translate(body->getPosition());
    // The circle test is a quick reject; only then are the rays checked.
    if (!box.intersects(Spatial::Circle(event->getCenter(), event->getRadius()))) return;
    float danger = 0.0f;
    const float perRay = Setting::findSetting("player.effect.explodeRayDangerLevel").getFloat();
    const Container::Vector<Math::Vector2>& ends = event->getRayEnds();
    for (std::uint32_t i = 0; i < ends.size(); ++i) {
        if (box.intersects(Spatial::LineSegment2D(event->getCenter(), ends.get(i)))) {
            // Each ray crossing the player's box adds explodeRayDangerLevel until the total
            // reaches 1, e.g. 0.3 per ray stops after the fourth hit at 1.2.
            danger += perRay;
            if (danger >= 1.0f) break;
        }
    }
    // The event is sent only when at least one ray crossed the player's box.
    if (danger > 0.0f) {
        Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance();
        if (events) events->dispatchEvent(std::make_shared<const PlayerDangerEvent>(danger));
    }
}

}  // namespace TWPlayer
}  // namespace Project
