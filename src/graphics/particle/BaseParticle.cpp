/*
 * Moves one particle each frame by the velocity and acceleration its type drew for it at
 * construction; a particle built without a type keeps zero motion and never moves.
 */
#include "graphics/particle/BaseParticle.h"

#include "graphics/particle/BaseParticleType.h"

namespace Project {
namespace Particle {

BaseParticle::BaseParticle(const std::shared_ptr<BaseParticleType>& type, const Math::Vector2& position)
    : type(type), position(position), velocity(), acceleration() {
    // initMotion reads type, so it runs only when one is given.
    if (type) initMotion(Math::Vector2(type->randomDirection()));
}

BaseParticle::BaseParticle(const std::shared_ptr<BaseParticleType>& type, const Math::Vector2& position,
                           const Math::Angle& angle)
    : type(type), position(position), velocity(), acceleration() {
    if (type) initMotion(Math::Vector2(type->randomDirectionNear(angle)));
}

BaseParticle::~BaseParticle() {}

// Precondition: type is non-null.
void BaseParticle::initMotion(const Math::Vector2& direction) {
    velocity = direction * type->randomSpeed();
    acceleration = direction * type->randomAcceleration();
}

void BaseParticle::update(const Timing::Time& dt, const ParticleLayer& layer, const ParticleObject& object) {
    double seconds = dt.getSeconds();
    // Velocity is updated before position, so the step uses the new velocity: acceleration 2 and
    // dt 0.5 from rest give velocity 1 and a move of 0.5.
    if (!acceleration.isZero()) velocity += acceleration * seconds;
    position += velocity * seconds;
}

void BaseParticle::multiplyMotion(double factor) {
    velocity *= factor;
    acceleration *= factor;
}

Math::Vector2 BaseParticle::getPosition() const { return position; }

}  // namespace Particle
}  // namespace Project
