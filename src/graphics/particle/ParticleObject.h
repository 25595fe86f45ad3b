#pragma once

#include <memory>

#include "foundation/timing/Time.h"

namespace Project {
namespace Particle {

class BaseParticle;
class ParticleLayer;

// A particle as its layer keeps it: the particle and the span of its life
// in the layer's own clock.
class ParticleObject {
public:
    // Born at the layer's current time; dies after a random lifetime of the
    // particle's type times lifetimeFactor. The particle must not be empty.
    ParticleObject(const std::shared_ptr<BaseParticle>& particle, const ParticleLayer& layer,
                   double lifetimeFactor);

    // (now - birth) / (death - birth): 0 at birth, 1 at death. A particle
    // given no lifetime at all counts as at the end of its life (1).
    double getAgeFraction(const Timing::Time& now) const;
    // The particle's update.
    void update(const Timing::Time& dt, const ParticleLayer& layer);

    const std::shared_ptr<BaseParticle>& getParticle() const { return particle; }
    const Timing::Time& getBirth() const { return birth; }
    const Timing::Time& getDeath() const { return death; }

private:
    std::shared_ptr<BaseParticle> particle;
    Timing::Time birth;
    Timing::Time death;
};

}  // namespace Particle
}  // namespace Project
