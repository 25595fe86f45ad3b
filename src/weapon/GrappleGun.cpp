/*
 * Drives the grapple claw through states derived from claw, clawLanded, attachedBody and
 * grabbedHoldable: Idle, Flying, Hooked on a body the player is grappling toward, Pulling a
 * holdable on a mouse joint, and Returning. fire launches the claw; onClawHit decides between
 * grab, hook and miss and always lands the claw. updateForces sets claw and joint motion and the
 * retract sound, and updateLogic checks distances, ends grabs and feeds the renderable. release
 * undoes an attachment, leaving a landed claw Returning, and reset also drops the claw back to
 * Idle. While pulling, PostSolve adds contact impulses into contactImpulse, which updateLogic
 * decays and checks.
 */
#include "weapon/GrappleGun.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

#include "foundation/audio/AudioChannel.h"
#include "foundation/audio/Sound.h"
#include "foundation/event/MethodObserver.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/collision/CollisionCategories.h"
#include "geometry/physics/BodyDef.h"
#include "geometry/physics/ContactEvent.h"
#include "geometry/physics/MouseJoint.h"
#include "geometry/physics/MouseJointDef.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsWorld.h"
#include "geometry/physics/RayCastHit.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/ParticleListHandle.h"
#include "graphics/particle/SpriteArrayParticle.h"
#include "graphics/particle/SpriteArrayParticleType.h"
#include "graphics/texture/Sprite.h"
#include "object/prop/HoldableObject.h"
#include "object/target/ImpactTarget.h"
#include "player/GlobalPlayerManager.h"
#include "player/PlayerActionStateEvent.h"
#include "player/PlayerAudio.h"
#include "player/PlayerHoldObject.h"
#include "player/PlayerPhysicsObject.h"
#include "player/PlayerState.h"
#include "player/PlayerWeaponState.h"
#include "weapon/GrappleGunRenderable.h"
#include "weapon/GrappleProjectile.h"
#include "weapon/ReticuleRequest.h"

namespace Project {
namespace TWWeapon {

namespace {

// A claw flying back never goes slower than this (world units per second),
// whatever the configuration says: a claw that never arrives would keep the
// player aiming for ever.
const double minimumReturnSpeed = 256.0;

std::shared_ptr<const Audio::Sound> findSound(const char* name) {
    return Resource::findResourceAs<Audio::Sound>(Resource::soundType, name);
}

Setting::SettingHandle handle(const char* key) { return Setting::findSetting(key); }

// The key is looked up on every call, so a changed setting applies on its next use.
double setting(const char* key) { return Setting::findSetting(key).getDouble(); }

float settingFloat(const char* key) { return Setting::findSetting(key).getFloat(); }

// Falls back to the world origin when there is no current player weapon state.
Math::Vector2 aimOrigin() {
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
    return weapons ? weapons->getAimOrigin() : Math::Vector2();
}

Math::Vector2 playerPosition() {
    std::shared_ptr<TWPlayer::PlayerPhysicsObject> physics =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerPhysicsObject);
    return physics ? physics->getPosition() : Math::Vector2();
}

// The velocity cut down to the speed, its direction kept; nothing when it
// is slower already.
void capSpeed(Physics::PhysicsBody& body, double maxSpeed) {
    const Math::Vector2 velocity = body.getLinearVelocity();
    const double speed = velocity.length();
    // At speed 500 and cap 300 the velocity is scaled by 0.6. A negative cap stops the body, and
    // the speed > 0 test keeps a zero velocity from being divided when the cap is negative.
    if (speed > maxSpeed && speed > 0.0) body.setLinearVelocity(velocity * (std::max(maxSpeed, 0.0) / speed));
}

}  // namespace

GrappleGun::GrappleGun()
    : reticule(Resource::findResourceAs<Texture::Sprite>(Resource::spriteType, "reticule/grappleGun")),
      clawLanded(false),
      savedGravityScale(1.0f),
      contactImpulse(0.0f),
      fireSound(findSound("weapon/grappleGun/fire")),
      grabSound(findSound("weapon/grappleGun/grab")),
      resetSound(findSound("weapon/grappleGun/reset")),
      hitSound(findSound("weapon/grappleGun/hit")),
      retractPullSound(findSound("weapon/grappleGun/retractPull")),
      retractSource(Audio::SoundEffectChannel),
      maxAimDist(handle("grappleGun.maxAimDist")),
      missRetractSpeed(handle("grappleGun.missRetractSpeed")),
      maxGrabRetractSpeed(handle("grappleGun.maxGrabRetractSpeed")),
      slowClawOpenRate(handle("grappleGun.slowClawOpenRate")),
      fastClawOpenRate(handle("grappleGun.fastClawOpenRate")),
      grappleCompleteDist(handle("grappleGun.grappleCompleteDist")),
      retractSoundFadeRate(handle("grappleGun.retractSoundFadeRate")) {
    addObserver(std::make_shared<Event::MethodObserver<GrappleGun, TWPlayer::PlayerActionStateEvent>>(
        this, &GrappleGun::onPlayerActionStateChanged));
    // Starting at gain 0 makes the first fade-in begin silent.
    retractSource.setLooping(true);
    retractSource.setGain(0.0f);
}

GrappleGun::~GrappleGun() {
    // The joint goes before the ground body it hangs on.
    grabJoint.reset();
}

// Checks run in order: without a claw the state is Idle whatever else is set, and a landed claw
// with no attached body, as after a miss or a release, is Returning.
GrappleGun::GrappleState GrappleGun::getGrappleState() const {
    if (!claw) return Idle;
    if (!clawLanded) return Flying;
    if (!attachedBody.expired()) return grabbedHoldable.expired() ? Hooked : Pulling;
    return Returning;
}

// Pulling reads the joint's anchor on the grabbed body; Hooked maps the stored local point back to
// the world, so the point follows a moving body.
Math::Vector2 GrappleGun::getGrapplePoint() const {
    switch (getGrappleState()) {
        case Pulling:
            return grabJoint ? grabJoint->getAnchorB() : Math::Vector2();
        case Hooked:
            if (std::shared_ptr<Physics::PhysicsBody> body = attachedBody.lock()) return body->getWorldPoint(hookLocalPoint);
            return Math::Vector2();
        default:
            return Math::Vector2();
    }
}

// Flying and Returning are only reached with a claw set, so claw is not null there. Attached claws
// use the body's angle plus the offset recorded at attach, so the claw turns with the body.
Math::Angle GrappleGun::getClawAngle(const Math::Vector2& origin) const {
    switch (getGrappleState()) {
        case Flying:
            return Math::Angle(claw->getVelocity());
        case Returning:
            return Math::Angle(claw->getPosition() - origin);
        case Pulling:
        case Hooked:
            if (std::shared_ptr<Physics::PhysicsBody> body = attachedBody.lock()) {
                return Math::Angle(Math::AngleDelta(body->getAngle().radians() + clawAngleOffset.radians()));
            }
            return Math::Angle();
        default:
            return Math::Angle();
    }
}

Math::Angle GrappleGun::getClawAngle() const { return getClawAngle(aimOrigin()); }

// A positive rate raises the renderable's claw-open value in updateLogic: while Idle it opens when
// aiming and closes otherwise, and closes fast once attached.
double GrappleGun::getClawOpenRate() const {
    switch (getGrappleState()) {
        case Idle:
            return isCurrentAndAiming() ? slowClawOpenRate.getDouble() : -slowClawOpenRate.getDouble();
        case Flying:
            return fastClawOpenRate.getDouble();
        case Returning:
            return slowClawOpenRate.getDouble();
        default:
            return -fastClawOpenRate.getDouble();
    }
}

// A claw that is still out in any state blocks firing.
bool GrappleGun::canFire() const { return Weapon::canFire() && getGrappleState() == Idle; }

Physics::FixtureFilter GrappleGun::getAimFilter() const {
    Physics::FixtureFilter filter = Weapon::getAimFilter();
    // The aim filter gets the grapple category bit, the same bit onClawHit checks on non-holdable
    // fixtures.
    filter.setCategoryBits(filter.getCategoryBits() | Collision::CategoryGrapple);
    return filter;
}

Math::Vector2 GrappleGun::getLookTarget() const { return claw ? claw->getPosition() : Math::Vector2(); }

// The static ground body is the fixed side of the mouse joints made in grabHoldable.
void GrappleGun::onAddedToWorld(World::GameWorld& world) {
    gunRenderable = std::make_shared<GrappleGunRenderable>();
    setRenderable(gunRenderable);
    std::shared_ptr<const Animation::Skeleton> skeleton =
        Resource::findResourceAs<Animation::Skeleton>(Resource::skeletonType, "weapon/grappleGun");
    if (skeleton) cacheNodeOffsets(*skeleton);
    Physics::BodyDef def;
    def.setType(b2_staticBody);
    jointGroundBody = world.getPhysicsWorld().createBody(def);
}

void GrappleGun::fire() {
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!canFire() || !world) return;
    // Cleared before the claw is made so the new claw reads as Flying.
    clawLanded = false;
    std::shared_ptr<TWPlayer::PlayerWeaponState> weapons =
        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerWeaponState);
    const Math::Vector2 origin = weapons ? weapons->getAimOrigin() : Math::Vector2();
    const Math::Angle angle = weapons ? weapons->getAimAngle() : Math::Angle();
    claw = std::make_shared<GrappleProjectile>(std::dynamic_pointer_cast<GrappleGun>(getSelf().lock()), origin);
    claw->setFilter(getAimFilter());
    world->addObject(claw, false);
    // The claw flies along the aim angle at fireSpeed; with no weapon state it starts at the
    // origin along the default angle.
    claw->setVelocity(Math::Vector2(angle) * setting("grappleGun.fireSpeed"));
    playAtPlayer(fireSound);
}

void GrappleGun::onClawHit(const Physics::RayCastHit& hit) {
    std::shared_ptr<Physics::PhysicsBody> body = hit.getBody().lock();
    const Math::Vector2 point = hit.getPoint();
    // Range is measured from where the gun is now, with the setting as it
    // is now: exactly at the limit still counts.
    if (body && (point - aimOrigin()).length() <= setting("grappleGun.maxAimDist")) {
        bool attached = false;
        Physics::PhysicsParent* parent = body->getParent();
        if (auto* holdable = dynamic_cast<TWObject::HoldableObject*>(parent)) {
            std::shared_ptr<TWObject::HoldableObject> shared =
                std::dynamic_pointer_cast<TWObject::HoldableObject>(holdable->getSelf().lock());
            // Grapple type 1 is grabbed and pulled, type 2 is hooked; any other type on a holdable
            // neither attaches nor hooks.
            if (holdable->getGrappleType() == 1) {
                attached = grabHoldable(shared, hit);
            } else if (holdable->getGrappleType() == 2) {
                attached = hookBody(body, hit);
            }
        } else if (hit.getFixture() && (hit.getFixture()->GetFilterData().categoryBits & Collision::CategoryGrapple)) {
            attached = hookBody(body, hit);
        }
        // A hit that attached nothing, including a failed grab or hook, plays the hit sound and
        // emits sparks.
        if (!attached) {
            playAt(hitSound, point);
            emitSparks(point);
        }
        // The impact target is told even when the claw attached.
        if (auto* target = dynamic_cast<ImpactTarget*>(parent)) {
            if (target->acceptsImpact(body)) target->impact(body);
        }
    }
    // After a hook this makes the state Hooked; after a miss, Returning. A grab has already set
    // clawLanded.
    landClaw();
}

bool GrappleGun::grabHoldable(const std::shared_ptr<TWObject::HoldableObject>& holdable,
                              const Physics::RayCastHit& hit) {
    World::GameWorld* world = World::GameWorld::getInstance();
    // Only a claw still in flight can grab, so a second hit is ignored.
    if (getGrappleState() != Flying || !holdable || !world) return false;
    std::shared_ptr<Physics::PhysicsBody> body = holdable->getBody();
    if (!body || !body->isValid()) return false;
    // Rebuilt if the ground body made in onAddedToWorld is gone or invalid.
    if (!jointGroundBody || !jointGroundBody->isValid()) {
        Physics::BodyDef def;
        def.setType(b2_staticBody);
        jointGroundBody = world->getPhysicsWorld().createBody(def);
    }
    attachedBody = body;
    grabbedHoldable = holdable;
    Physics::MouseJointDef def;
    def.setTarget(hit.getPoint())
        .setMaxForce(settingFloat("grappleGun.grabJoint.maxForce"))
        .setFrequency(settingFloat("grappleGun.grabJoint.frequency"))
        .setDampingRatio(settingFloat("grappleGun.grabJoint.dampingRatio"));
    def.setBodyA(jointGroundBody);
    def.setBodyB(body);
    grabJoint = world->getPhysicsWorld().createMouseJoint(def);
    capSpeed(*body, setting("grappleGun.maxGrabSpeed"));
    // Stores the claw's angle relative to the body, so getClawAngle can keep it as the body
    // rotates.
    clawAngleOffset = body->getAngle().sweepTo(Math::Angle(claw->getVelocity()));
    // Gravity is switched off while pulling; release restores the saved scale.
    savedGravityScale = body->getGravityScale();
    body->setGravityScale(0.0f);
    // From here PostSolve receives this body's contact impulses, counted from 0.
    listen(world->getPhysicsWorld().getContactListener(), body, Physics::ContactPostSolve);
    contactImpulse = 0.0f;
    clawLanded = true;
    playAt(grabSound, hit.getPoint());
    return true;
}

bool GrappleGun::hookBody(const std::shared_ptr<Physics::PhysicsBody>& body, const Physics::RayCastHit& hit) {
    if (!body || !body->isValid()) return false;
    const Math::Vector2 point = hit.getPoint();
    // The player must be strictly farther than the minimum: right next to
    // the hook there is nothing to fly to.
    if ((playerPosition() - point).length() <= setting("grappleGun.grappleMinStartDist")) return false;
    attachedBody = body;
    const Math::Angle clawDirection = claw ? Math::Angle(claw->getVelocity()) : Math::Angle();
    clawAngleOffset = body->getAngle().sweepTo(clawDirection);
    // Stored in the body's frame so the grapple point moves with the body.
    hookLocalPoint = body->getLocalPoint(point);
    if (std::shared_ptr<TWPlayer::PlayerState> state =
            TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerState)) {
        state->startGrapple();
    }
    playAt(grabSound, point);
    return true;
}

void GrappleGun::landClaw() {
    // Stops the landed claw from hitting anything more.
    if (claw) claw->setRayCastEnabled(false);
    clawLanded = true;
}

bool GrappleGun::release() {
    // With nothing attached this returns false, so reset on a flying or returning claw only drops
    // the claw.
    if (attachedBody.expired()) return false;
    // Read before the fields are cleared, since afterwards the state is always Returning or Idle.
    const GrappleState previous = getGrappleState();
    if (std::shared_ptr<TWObject::HoldableObject> holdable = grabbedHoldable.lock()) {
        std::shared_ptr<Physics::PhysicsBody> body = attachedBody.lock();
        body->setGravityScale(savedGravityScale);
        capSpeed(*body, setting("grappleGun.maxReleaseSpeed"));
        World::GameWorld* world = World::GameWorld::getInstance();
        if (world) stopListening(world->getPhysicsWorld().getContactListener(), body, Physics::ContactPostSolve);
    }
    attachedBody.reset();
    grabbedHoldable.reset();
    // Dropping the joint ends the pull; a claw still out now reads as Returning.
    grabJoint.reset();
    if (previous == Hooked) {
        // Only a player still hanging on the hook drops back to Normal: one
        // who already moved on to another state keeps it.
        std::shared_ptr<TWPlayer::PlayerState> state =
            TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerState);
        if (state && state->getActionState() == TWPlayer::PlayerState::Grappling) state->setNormal();
    }
    return true;
}

void GrappleGun::reset() {
    release();
    claw.reset();
}

// A configured speed of 100 gives 256.
double GrappleGun::returnSpeed() const { return std::max(missRetractSpeed.getDouble(), minimumReturnSpeed); }

void GrappleGun::updateForces(World::PhaseContext& context) {
    const double dt = context.getTime().getSeconds();
    const Math::Vector2 origin = aimOrigin();
    retractSource.setPosition(origin);
    bool retracting = false;
    switch (getGrappleState()) {
        case Returning: {
            const Math::Vector2 toOrigin = origin - claw->getPosition();
            const double speed = returnSpeed();
            // When this step would cover the remaining gap the claw snaps home: at 256 units per
            // second and dt 1/60, a claw within about 4.27 units is reset.
            if (speed * dt >= toOrigin.length()) {
                reset();
                playAtPlayer(resetSound);
            } else {
                claw->setVelocity(toOrigin.normalized() * speed);
            }
            break;
        }
        case Pulling: {
            std::shared_ptr<Physics::PhysicsBody> body = attachedBody.lock();
            if (grabJoint && grabJoint->exists() && body) {
                // The joint drags the body toward the aim origin; the player ignores the body's
                // collisions while it comes in.
                grabJoint->setTarget(origin);
                capSpeed(*body, maxGrabRetractSpeed.getDouble());
                if (std::shared_ptr<TWPlayer::PlayerPhysicsObject> physics =
                        TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerPhysicsObject)) {
                    physics->addIgnoredBody(body);
                }
                // The claw is held still here, and updateLogic moves it onto the joint's anchor.
                claw->setVelocity(Math::Vector2());
                fadeInRetractSound(dt);
                retracting = true;
            } else {
                // A lost joint or body ends the pull, leaving the claw Returning.
                release();
            }
            break;
        }
        case Hooked: {
            claw->setVelocity(Math::Vector2());
            std::shared_ptr<TWPlayer::PlayerState> state =
                TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerState);
            const bool grappling = state && state->getActionState() == TWPlayer::PlayerState::Grappling;
            const bool done =
                !grappling || (playerPosition() - getGrapplePoint()).length() <= grappleCompleteDist.getDouble();
            if (done) {
                release();
            } else {
                fadeInRetractSound(dt);
                retracting = true;
            }
            break;
        }
        default:
            break;
    }
    // The gain falls by the fade rate times dt and the sound stops on the first step that finds it
    // at 0. At rate 2 and dt 0.5 a full gain reaches 0 in one step and stops on the next.
    if (!retracting && retractSource.isPlaying()) {
        const float gain = retractSource.getGain();
        if (gain > 0.0f) {
            retractSource.setGain(std::max(gain - retractSoundFadeRate.getFloat() * static_cast<float>(dt), 0.0f));
        } else {
            retractSource.stop();
        }
    }
}

void GrappleGun::fadeInRetractSound(double dt) {
    // The pull sound is started only once and fades in by rate times dt, capped at 1.
    if (!retractSource.isPlaying()) {
        retractSource.setBuffer(retractPullSound);
        retractSource.play();
    }
    const float gain = retractSource.getGain();
    if (gain < 1.0f) {
        retractSource.setGain(std::min(gain + retractSoundFadeRate.getFloat() * static_cast<float>(dt), 1.0f));
    }
}

void GrappleGun::updateLogic(World::PhaseContext& context) {
    const double dt = context.getTime().getSeconds();
    const Math::Vector2 origin = aimOrigin();
    const double range = maxAimDist.getDouble();
    switch (getGrappleState()) {
        case Flying:
            // A claw past range lands with nothing attached, so it turns to Returning.
            if ((claw->getPosition() - origin).length() > range) landClaw();
            break;
        case Returning: {
            const Math::Vector2 offset = claw->getPosition() - origin;
            // A returning claw is pulled back inside the range circle, so it never starts farther
            // than maxAimDist away.
            if (offset.length() > range) claw->setPosition(origin + offset.normalized() * range);
            break;
        }
        case Pulling: {
            const Math::Vector2 clawPoint = grabJoint ? grabJoint->getAnchorB() : Math::Vector2();
            const double reach = setting("grappleGun.grab.grabCompleteDist");
            const double reachSquared = reach * reach;
            // Squared lengths are compared, so reach is squared too; the grab completes near
            // either the player or the aim origin.
            if ((clawPoint - playerPosition()).lengthSquared() <= reachSquared ||
                (clawPoint - origin).lengthSquared() <= reachSquared) {
                // Locked before release, which clears the weak pointer, so the player can still be
                // handed the object.
                std::shared_ptr<TWObject::HoldableObject> holdable = grabbedHoldable.lock();
                release();
                reset();
                std::shared_ptr<TWPlayer::PlayerHoldObject> hold =
                    TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerHoldObject);
                if (hold && holdable) hold->tryGrab(*holdable);
            } else if (grabJoint && grabJoint->exists() &&
                       contactImpulse <= settingFloat("grappleGun.grab.maxTotalContactImp")) {
                claw->setPosition(clawPoint);
                contactImpulse = std::max(
                    contactImpulse - settingFloat("grappleGun.grab.contactImpDecreaseRate") * static_cast<float>(dt),
                    0.0f);
            } else {
                release();
            }
            break;
        }
        case Hooked:
            claw->setPosition(getGrapplePoint());
            break;
        default:
            break;
    }
    // Without a renderable, made in onAddedToWorld, the state logic still runs but nothing visual
    // is updated.
    if (!gunRenderable) return;
    if (claw) {
        gunRenderable->setClawOut(true);
        gunRenderable->setClawPosition(claw->getPosition());
        gunRenderable->setClawDirection(Math::Vector2(getClawAngle(origin)));
    } else {
        gunRenderable->setClawOut(false);
    }
    gunRenderable->setClawOpen(gunRenderable->getClawOpen() + getClawOpenRate() * dt);
}

void GrappleGun::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    // Only the first normal impulse of each contact is added.
    if (contact && impulse && impulse->count > 0) contactImpulse += impulse->normalImpulses[0];
}

void GrappleGun::onPlayerActionStateChanged(const std::shared_ptr<const TWPlayer::PlayerActionStateEvent>& event) {
    // Leaving Grappling while hooked drops the hook; release itself skips setNormal because the
    // player is no longer Grappling.
    if (event->getOldState() == TWPlayer::PlayerState::Grappling && getGrappleState() == Hooked) release();
}

void GrappleGun::playAt(const std::shared_ptr<const Audio::Sound>& sound, const Math::Vector2& point) const {
    // Sounds are silently skipped when there is no current player audio.
    if (std::shared_ptr<TWPlayer::PlayerAudio> audio =
            TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAudio)) {
        audio->playSoundAt(sound, point, true);
    }
}

void GrappleGun::playAtPlayer(const std::shared_ptr<const Audio::Sound>& sound) const {
    if (std::shared_ptr<TWPlayer::PlayerAudio> audio =
            TWPlayer::currentPlayerPart(&TWPlayer::GlobalPlayerManager::getPlayerAudio)) {
        audio->playSoundAtPlayer(sound);
    }
}

void GrappleGun::emitSparks(const Math::Vector2& point) const {
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    // Sparks nobody can see are not worth making.
    if (!particles || !particles->isPointInRegion(point)) return;
    std::shared_ptr<Particle::ParticleLayer> layer = particles->getParticleLayer("fg");
    auto type =
        std::dynamic_pointer_cast<Particle::SpriteArrayParticleType>(particles->getParticleType("grappleSparks"));
    if (!layer || !type) return;
    Particle::ParticleListHandle list = layer->getParticleList(type->getName());
    // Bounded: a configuration cannot make a hit allocate without limit.
    const int count = std::clamp(Setting::findSetting("particle.grappleSparks.numEmit").getInt(), 0, 256);
    for (int i = 0; i < count; ++i) list.addParticle(std::make_shared<Particle::SpriteArrayParticle>(type, point), 1.0);
}

bool GrappleGun::getReticulePart(ReticuleRequest& request) const {
    request.sprite = reticule;
    return false;
}

}  // namespace TWWeapon
}  // namespace Project
