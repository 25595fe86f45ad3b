#include "graphics/particle/ParticleObject.h"

#include "graphics/particle/BaseParticle.h"
#include "graphics/particle/BaseParticleType.h"
#include "graphics/particle/ParticleLayer.h"

namespace Project {
namespace Particle {

ParticleObject::ParticleObject(const std::shared_ptr<BaseParticle>& particle, const ParticleLayer& layer,
                               double lifetimeFactor)
    : particle(particle), birth(layer.getTime()), death(layer.getTime()) {
    if (particle && particle->getType()) death = birth + particle->getType()->randomLifetime() * lifetimeFactor;
}

double ParticleObject::getAgeFraction(const Timing::Time& now) const {
    Timing::Time life = death - birth;
    // A zero (or negative) life would divide by zero: such a particle is
    // spent from the moment it is born.
    if (life.getMilliseconds() <= 0) return 1.0;
    return (now - birth).ratioTo(life);
}

void ParticleObject::update(const Timing::Time& dt, const ParticleLayer& layer) {
    if (particle) particle->update(dt, layer, *this);
}

}  // namespace Particle
}  // namespace Project
