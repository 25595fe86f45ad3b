/*
 * Carries out a blast as a world object. On creation it asks the world's per-step ray budget for
 * its rays. Once granted, it casts them in a circle, striking impact targets, pushing bodies,
 * spawning smoke and starting trail emitters, and then dispatches an event with the ray ends. A
 * blast the budget refuses waits and retries each phase-4 update. After casting, phase 4 moves the
 * trail emitters until the trail time ends, and the blast then removes itself once its sound has
 * stopped.
 */
#include "object/explosion/Explosion.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/event/ExplosionEvent.h"
#include "foundation/event/GlobalEventHandler.h"
#include "foundation/math/Angle.h"
#include "foundation/math/RandomHelpers.h"
#include "foundation/setting/SettingManager.h"
#include "gameworld/GameWorld.h"
#include "geometry/physics/BodyFirstHitCallback.h"
#include "geometry/physics/PhysicsBody.h"
#include "geometry/physics/PhysicsParent.h"
#include "geometry/spatial/Circle.h"
#include "geometry/world/PhaseContext.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/SpriteArrayParticle.h"
#include "graphics/particle/SpriteArrayParticleType.h"
#include "object/target/ExplosionTarget.h"
#include "object/target/ImpactTarget.h"

namespace Project {
namespace TWObject {

namespace {

const double twoPi = 6.283185307179586;

// Settings files come from the user: counts are kept within what a blast
// can sensibly use, so that no value makes one allocate or loop without
// bound. The ray formula needs two rays at least, the intervals one step.
const std::int32_t maxRays = 1024;
const std::int32_t maxTrailEmitters = 256;
const std::int32_t maxCentrePuffs = 1024;

// Read when each explosion is built, so that a reload of the settings is
// seen by the next blast.
double setting(const char* key) { return Setting::findSetting(key).getDouble(); }

// Clamps the setting's integer into [low, high]: with 2 and 1024, a value of 0 becomes 2 and 5000
// becomes 1024.
std::int32_t clampedSetting(const char* key, std::int32_t low, std::int32_t high) {
    return std::min(std::max(Setting::findSetting(key).getInt(), low), high);
}

// The particle manager's layer and sprite-array type of those names; empty
// when either is missing.
std::shared_ptr<Particle::SpriteArrayParticleType> spriteParticleType(const char* name) {
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    // The dynamic cast also yields empty when the named type exists but is not a sprite-array
    // type.
    if (!particles) return nullptr;
    return std::dynamic_pointer_cast<Particle::SpriteArrayParticleType>(particles->getParticleType(name));
}

std::shared_ptr<Particle::ParticleLayer> foregroundLayer() {
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    return particles ? particles->getParticleLayer("fg") : nullptr;
}

bool pointShowsParticles(const Math::Vector2& point) {
    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    // Without a particle manager every point counts as shown.
    return !particles || particles->isPointInRegion(point);
}

// What keeps a world's ray budget: an object of the world that takes part
// in no phase.
class RayBudgetHolder : public World::WorldObject {
public:
    // Each holder starts with a budget of maxRaysPerStep rays and remembers its world only by
    // address, for the identity test in budgetFor.
    explicit RayBudgetHolder(const World::GameWorld& world) : world(&world), budget(Explosion::maxRaysPerStep()) {}
    const World::GameWorld* world;
    ExplosionRayBudget budget;
};

// The budget of the world whose blasts used it last.
std::weak_ptr<RayBudgetHolder>& currentHolder() {
    // Allocated once and never destroyed, so the reference stays usable even from explosion
    // destructors that run late.
    static std::weak_ptr<RayBudgetHolder>* current = new std::weak_ptr<RayBudgetHolder>();
    return *current;
}

}  // namespace

Explosion::Explosion(World::GameWorld& world, const Math::Vector2& position, double radius, double strength,
                     const ExplosionParams& params)
    : position(position),
      radius(radius),
      strength(strength),
      startTime(world.getTime()),
      endTime(world.getTime() +
              Timing::Time(Setting::findSetting("physics.explosion.trailEmitDuration").getInt())),
      sound(0),
      particleScale(0.0),
      trailEmitInterval(1),
      params(params),
      waiting(false) {
    sound.setPosition(position);
    tryToCast(world);
}

Explosion::~Explosion() {
    // Only a waiting blast tells the budget it gives up; one that has cast is done with it.
    if (!waiting) return;
    // Only a budget still kept: the world may be letting go of everything.
    std::shared_ptr<RayBudgetHolder> holder = currentHolder().lock();
    // The world check keeps a dying blast from touching a budget that belongs to a world other
    // than the current one.
    if (holder && holder->world == World::GameWorld::getInstance()) holder->budget.giveUp();
}

ExplosionRayBudget& Explosion::budgetFor(World::GameWorld& world) {
    // The world keeps its blasts' budget among its objects, so that the
    // budget goes with it and a new world (a new level) starts afresh.
    std::shared_ptr<RayBudgetHolder> holder = currentHolder().lock();
    // A new holder is made when none lives, or when the living one belongs to a different world,
    // matched by address.
    if (!holder || holder->world != &world) {
        holder = std::make_shared<RayBudgetHolder>(world);
        currentHolder() = holder;
        if (!world.addObject(holder, true)) {
            // Never for a new object; kept here all the same.
            static std::shared_ptr<RayBudgetHolder> unowned;
            unowned = holder;
        }
    }
    return holder->budget;
}

const ExplosionRayBudget& Explosion::rayBudget(World::GameWorld& world) { return budgetFor(world); }

void Explosion::tryToCast(World::GameWorld& world) {
    // The same clamped ray count is asked for on every retry, and the previous waiting state is
    // passed along as waited.
    const std::uint32_t rays = static_cast<std::uint32_t>(clampedSetting("physics.explosion.numRays", 2, maxRays));
    const bool waited = waiting;
    waiting = !budgetFor(world).take(world.getStepCount(), rays, waited);
    if (waiting) return;
    if (waited) {
        // The trails fly for their full time from the blast itself.
        startTime = world.getTime();
        endTime = startTime + Timing::Time(Setting::findSetting("physics.explosion.trailEmitDuration").getInt());
    }
    castRays(world);
}

void Explosion::castRays(World::GameWorld& world) {
    const bool high = Setting::findSetting("particle.settingHigh").getBool();
    // A larger interval means fewer puffs; clamping it to at least 1 keeps the modulo tests below
    // from dividing by zero.
    trailEmitInterval = static_cast<std::uint32_t>(clampedSetting(
        high ? "physics.explosion.trailEmitIntervalHigh" : "physics.explosion.trailEmitIntervalLow", 1, 1 << 30));
    const std::int32_t emitterCount = clampedSetting(
        high ? "physics.explosion.trailEmittersHigh" : "physics.explosion.trailEmittersLow", 0, maxTrailEmitters);
    const std::int32_t rayPuffInterval = clampedSetting(
        high ? "physics.explosion.radPartIntervalHigh" : "physics.explosion.radPartIntervalLow", 1, 1 << 30);
    const std::int32_t centrePuffs =
        clampedSetting(high ? "physics.explosion.numOriginParticlesHigh" : "physics.explosion.numOriginParticlesLow",
                       0, maxCentrePuffs);
    const std::int32_t rays = clampedSetting("physics.explosion.numRays", 2, maxRays);

    const std::shared_ptr<Particle::ParticleLayer> layer = foregroundLayer();
    std::shared_ptr<Particle::SpriteArrayParticleType> radialType;
    Particle::ParticleListHandle radialList;
    if (layer) {
        radialType = spriteParticleType("explodeRadSmoke");
        if (radialType) radialList = layer->getParticleListFor(*radialType);
        auto plainType = spriteParticleType("explodeSmoke");
        // Kept as members because in later steps the trail emitters emit this plain smoke into
        // this list.
        smokeType = plainType;
        if (plainType) smokeList = layer->getParticleListFor(*plainType);
    }
    const double divisor = setting("physics.explosion.partScaleRadiusDiv");
    // With base 0.5, divisor 10 and radius 4, the scale is 0.5 + 0.4 = 0.9; a zero divisor drops
    // the radius term.
    particleScale = setting("physics.explosion.partScaleBase") + (divisor != 0.0 ? radius / divisor : 0.0);

    Physics::BodyFirstHitCallback callback;
    callback.setFilter(params.filter);
    callback.setIgnoredBodies(params.ignoredBodies);
    // With 64 rays and strength 320, each ray pushes with 5; the angle-0 ray, cast twice, gets two
    // shares.
    const double forcePerRay = strength / rays;

    Particle::GlobalParticleManager* particles = Particle::GlobalParticleManager::getInstance();
    // One test for the whole blast, against its circle widened by the zone margin, decides whether
    // ray puffs and centre puffs are shown.
    const bool particlesShown =
        !particles || particles->isShapeInRegion(Spatial::Circle(position, radius + setting("physics.explosion.partZoneTestExpand")));

    // Parents already struck by this blast; a body hit by many rays, or a parent of many bodies,
    // is struck only once.
    std::set<const Physics::PhysicsParent*> struck;
    rayEnds.clear();
    for (std::int32_t i = 0; i < rays; ++i) {
        // Spread over n - 1 steps: the first and the last ray both point
        // along angle 0, so that ray is cast twice. Replays rely on it.
        const double angle = twoPi * i / (rays - 1);
        const Math::Vector2 direction(std::cos(angle), std::sin(angle));
        Math::Vector2 end = position + direction * radius;
        world.getPhysicsWorld().rayCast(position, end, &callback);
        const Physics::RayCastHit& hit = callback.getHit();
        bool hitSomething = false;
        if (hit.hasHit()) {
            hitSomething = true;
            // The ray stops at its first hit, so the end marks where the puff appears and what the
            // event reports.
            end = hit.getPoint();
            std::shared_ptr<Physics::PhysicsBody> body = hit.getBody().lock();
            Physics::PhysicsParent* parent = body ? body->getParent() : nullptr;
            if (auto* target = dynamic_cast<TWWeapon::ImpactTarget*>(parent)) {
                // The first ray to reach a parent decides, once per blast.
                if (struck.insert(parent).second && target->acceptsImpact(body)) target->impact(body);
                // The strike may have ended the object and with it the body:
                // let go of it and see whether it is still there.
                const std::weak_ptr<Physics::PhysicsBody> weakBody = body;
                body.reset();
                body = weakBody.lock();
                parent = body ? body->getParent() : nullptr;
            }
            Math::Vector2 force = direction * forcePerRay;
            bool apply = true;
            // An explosion target decides whether the force is applied at all.
            if (auto* target = dynamic_cast<ExplosionTarget*>(parent)) apply = target->hitByExplosion(hit, force);
            if (apply && body && body->isValid()) body->applyForce(force, end);
        }
        // Every rayPuffInterval-th ray gets a puff: with an interval of 3, that is rays 0, 3, 6
        // and so on.
        if (i % rayPuffInterval == 0 && radialType && radialList.isValid() && particlesShown) {
            auto puff = std::make_shared<Particle::SpriteArrayParticle>(radialType, end, Math::Angle(angle));
            puff->multiplyGlobalScale(particleScale);
            // A puff where the ray hit stays still; a puff at the free end of a ray keeps scaled
            // motion.
            puff->multiplyMotion(hitSomething ? 0.0 : particleScale);
            radialList.addParticle(puff, 1.0);
        }
        rayEnds.add(end);
        // Reset so that the next ray's result does not carry over from this one.
        callback.reset();
    }

    if (smokeList.isValid() && particlesShown) {
        // The centre puffs are radial smoke, kept with the trails' list.
        for (std::int32_t i = 0; i < centrePuffs && radialType; ++i) {
            // Centre puffs lie within a quarter of the radius and have twice the ray puffs' scale.
            const Math::Vector2 at = Math::randomPointInCircle(Spatial::Circle(position, radius / 4));
            auto puff = std::make_shared<Particle::SpriteArrayParticle>(radialType, at);
            puff->multiplyGlobalScale(2.0 * particleScale);
            puff->multiplyMotion(particleScale);
            smokeList.addParticle(puff, 0.5);
        }
    }

    // Each emitter starts at the blast centre in a random direction, all at the same speed scaled
    // with the particles.
    const double trailSpeed = setting("physics.explosion.trailEmitterSpeed") * particleScale;
    for (std::int32_t i = 0; i < emitterCount; ++i) {
        const double angle = Math::randomAngle().radians();
        trailEmitters.add(SmokeTrailEmitter(position, Math::Vector2(std::cos(angle), std::sin(angle)) * trailSpeed));
    }

    if (Event::GlobalEventHandler* events = Event::GlobalEventHandler::getInstance()) {
        auto event = std::make_shared<Event::ExplosionEvent>(position, radius);
        // The event carries one end per ray in casting order, including both angle-0 rays.
        for (std::uint32_t i = 0; i < rayEnds.size(); ++i) event->addRayEnd(rayEnds.get(i));
        events->dispatchEvent(event);
    }
}

void Explosion::updatePhase4(World::PhaseContext& context) {
    World::GameWorld* world = World::GameWorld::getInstance();
    if (!world) return;
    // A waiting blast only retries; its trails and its removal start once it has cast.
    if (waiting) {
        tryToCast(*world);
        return;
    }
    if (world->getTime() < endTime) {
        moveTrails(*world, context.getTime());
        return;
    }
    // Past the trail time the blast lingers only for its sound, and it is checked again on each
    // update until the sound stops.
    if (!sound.isPlaying()) world->removeObject(this);
}

void Explosion::moveTrails(World::GameWorld& world, const Timing::Time& stepTime) {
    // No smoke list means there was no particle layer or smoke type at cast time, and the trails
    // are then not moved at all.
    if (!smokeList.isValid()) return;
    Physics::BodyFirstHitCallback callback;
    callback.setFilter(params.filter);
    callback.setIgnoredBodies(params.ignoredBodies);
    const double dt = stepTime.getSeconds();
    // Emission depends on the world's step count, not the blast's age, so all blasts with the same
    // interval emit in the same steps.
    const bool emitNow = world.getStepCount() % trailEmitInterval == 0;
    auto plainType = std::dynamic_pointer_cast<Particle::SpriteArrayParticleType>(smokeType);
    for (std::uint32_t i = 0; i < trailEmitters.size(); ++i) {
        SmokeTrailEmitter& emitter = trailEmitters.get(i);
        if (emitNow && plainType && pointShowsParticles(emitter.position)) {
            auto puff = std::make_shared<Particle::SpriteArrayParticle>(plainType, emitter.position);
            puff->multiplyGlobalScale(particleScale);
            puff->multiplyMotion(particleScale);
            smokeList.addParticle(puff, 1.0);
        }
        const Math::Vector2 from = emitter.position;
        emitter.position += emitter.velocity * dt;
        // The move is ray-cast from the old point, so an emitter cannot pass through bodies the
        // filter accepts.
        world.getPhysicsWorld().rayCast(from, emitter.position, &callback);
        const Physics::RayCastHit& hit = callback.getHit();
        if (hit.hasHit()) {
            emitter.position = hit.getPoint();
            const Math::Vector2 normal = hit.getNormal();
            // Reflects the velocity about the hit normal as v - 2(v·n)n: moving at (3, -4) into a
            // floor with normal (0, 1) gives (3, 4).
            emitter.velocity -= normal * (2.0 * emitter.velocity.dot(normal));
        }
        callback.reset();
        // Gravity is added after the move, so the changed speed takes effect from the next step.
        emitter.velocity += world.getPhysicsWorld().getGravity() * dt;
    }
}

void Explosion::playSound(const std::shared_ptr<const Audio::Sound>& newSound) {
    // An empty sound keeps whatever was set before.
    if (!newSound) return;
    sound.setBuffer(newSound);
    sound.play();
}

std::shared_ptr<Explosion> createExplosion(const Math::Vector2& position, double radius, double strength,
                                           const ExplosionParams& params) {
    World::GameWorld* world = World::GameWorld::getInstance();
    // !(radius > 0) also refuses a NaN radius.
    if (!(radius > 0.0) || !world) return nullptr;
    auto explosion = std::make_shared<Explosion>(*world, position, radius, strength, params);
    // The world holds the blast from here; the returned pointer lets the caller play a sound on
    // it.
    world->addObject(explosion, true);
    return explosion;
}

}  // namespace TWObject
}  // namespace Project
