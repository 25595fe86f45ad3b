#pragma once

// Small builders shared by the particle tests: a particle type whose motion
// is fully determined (no spread, one speed) and a registered manager for
// the length of a test.

#include <memory>
#include <string>

#include "foundation/timing/Time.h"
#include "graphics/particle/GlobalParticleManager.h"
#include "graphics/particle/PointParticleType.h"

namespace ParticleTest {

using namespace Project;

inline Timing::Time ms(int milliseconds) { return Timing::Time(static_cast<std::int32_t>(milliseconds)); }

// Moves along +x at speed, accelerating by acceleration, living lifetime ms.
inline std::shared_ptr<Particle::PointParticleType> straightType(const std::string& name, double speed,
                                                                 double acceleration, int lifetime) {
    auto type = std::make_shared<Particle::PointParticleType>(name);
    type->setDirectionSpread(Math::AngleDelta(0.0));
    type->setSpeedRange(speed, speed);
    type->setAccelerationRange(acceleration, acceleration);
    type->setLifetimeRange(ms(lifetime), ms(lifetime));
    return type;
}

class ManagerScope {
public:
    ManagerScope() : manager(std::make_shared<Particle::GlobalParticleManager>()) {
        Particle::GlobalParticleManager::setInstance(manager);
    }
    ~ManagerScope() {
        Particle::GlobalParticleManager::setInstance(std::shared_ptr<Particle::GlobalParticleManager>());
    }
    Particle::GlobalParticleManager& operator*() const { return *manager; }
    Particle::GlobalParticleManager* operator->() const { return manager.get(); }

private:
    std::shared_ptr<Particle::GlobalParticleManager> manager;
};

}  // namespace ParticleTest
