/*
 * Adds particles to one layer's list through a weak reference, so a handle can outlive its list; a
 * default handle, a dropped list, a null particle or a full list make addParticle do nothing.
 */
#include "graphics/particle/ParticleListHandle.h"

#include "graphics/particle/BaseParticle.h"
#include "graphics/particle/ParticleLayer.h"
#include "graphics/particle/ParticleObject.h"

namespace Project {
namespace Particle {

const std::uint32_t ParticleListHandle::maxParticlesPerList;

ParticleListHandle::ParticleListHandle() : list(), layer(nullptr) {}

ParticleListHandle::ParticleListHandle(const std::weak_ptr<Container::List<ParticleObject>>& list,
                                       ParticleLayer* layer)
    : list(list), layer(layer) {}

void ParticleListHandle::addParticle(const std::shared_ptr<BaseParticle>& particle, double lifetimeFactor) {
    std::shared_ptr<Container::List<ParticleObject>> target = list.lock();
    // The layer owns its lists, so a live list means a live layer.
    if (!particle || !target || !layer || target->size() >= maxParticlesPerList) return;
    target->add(ParticleObject(particle, *layer, lifetimeFactor));
}

}  // namespace Particle
}  // namespace Project
