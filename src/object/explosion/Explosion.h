#pragma once

#include <cstdint>
#include <memory>

#include "foundation/audio/AudioSource.h"
#include "foundation/container/Vector.h"
#include "foundation/math/Vector2.h"
#include "foundation/timing/Time.h"
#include "geometry/world/WorldObject.h"
#include "graphics/particle/ParticleListHandle.h"
#include "object/explosion/ExplosionParams.h"
#include "object/explosion/ExplosionRayBudget.h"

namespace Project {
namespace Audio {
class Sound;
}  // namespace Audio

namespace Particle {
class BaseParticleType;
}  // namespace Particle

namespace TWObject {

// A blast at a point. Everything physical happens when it is built: a fan
// of rays out to its radius pushes the first body each ray meets with a
// share of the strength (a force for the coming step), strikes impact
// targets once each, tells explosion targets, puffs smoke and announces
// itself with an ExplosionEvent. After that it only flies a few smoke
// trails that bounce off bodies and fall under gravity, and leaves the
// world once "physics.explosion.trailEmitDuration" has passed and its sound
// has ended. The blasts of a step share a budget of rays: a blast past it
// waits, and does all that in the first following step with room for it.
class Explosion : public World::WorldObject {
public:
    // A point that leaves smoke behind it while it flies (world units and
    // world units per second).
    struct SmokeTrailEmitter {
        SmokeTrailEmitter(const Math::Vector2& position, const Math::Vector2& velocity)
            : position(position), velocity(velocity) {}
        Math::Vector2 position;
        Math::Vector2 velocity;
    };

    // Casts the rays and does everything that follows from them, in the
    // world given. The radius must be positive (createExplosion sees to it).
    Explosion(World::GameWorld& world, const Math::Vector2& position, double radius, double strength,
              const ExplosionParams& params);
    ~Explosion() override;

    // The most rays the blasts of one step cast together.
    static std::uint32_t maxRaysPerStep() { return 4096; }
    // The budget the world's blasts share.
    static const ExplosionRayBudget& rayBudget(World::GameWorld& world);

    bool inPhase4() const override { return true; }
    // Casts the rays of a blast that waited for room in a step; else flies
    // the trails until the end time, then waits for the sound.
    void updatePhase4(World::PhaseContext& context) override;

    // Plays the sound at the centre; nothing for an empty sound.
    void playSound(const std::shared_ptr<const Audio::Sound>& sound);

    const Math::Vector2& getPosition() const { return position; }
    double getRadius() const { return radius; }
    double getStrength() const { return strength; }
    // Whether the blast still waits for room in a step to cast its rays.
    bool isWaiting() const { return waiting; }
    Container::Vector<Math::Vector2> getRayEnds() const { return rayEnds; }
    const Container::Vector<SmokeTrailEmitter>& getTrailEmitters() const { return trailEmitters; }
    const Timing::Time& getEndTime() const { return endTime; }

private:
    // The budget kept by the world; valid while the world keeps it.
    static ExplosionRayBudget& budgetFor(World::GameWorld& world);
    // Casts the rays now when the step's budget has room for them.
    void tryToCast(World::GameWorld& world);
    void castRays(World::GameWorld& world);
    void emitCentrePuffs(const std::shared_ptr<Particle::BaseParticleType>& radialType);
    void moveTrails(World::GameWorld& world, const Timing::Time& stepTime);

    Math::Vector2 position;
    double radius;
    double strength;
    Timing::Time startTime;
    Timing::Time endTime;
    Audio::AudioSource sound;
    Container::Vector<Math::Vector2> rayEnds;
    double particleScale;
    std::shared_ptr<Particle::BaseParticleType> smokeType;
    Particle::ParticleListHandle smokeList;
    Container::Vector<SmokeTrailEmitter> trailEmitters;
    std::uint32_t trailEmitInterval;
    ExplosionParams params;
    bool waiting;
};

// Builds an explosion (all its effects happen now), hands it to the game
// world, which keeps it, and returns it. Nothing, and an empty pointer, for
// a radius of 0 or less or when there is no game world.
std::shared_ptr<Explosion> createExplosion(const Math::Vector2& position, double radius, double strength,
                                           const ExplosionParams& params);

}  // namespace TWObject
}  // namespace Project
