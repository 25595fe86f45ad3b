#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/List.h"

namespace Project {
namespace Particle {

class BaseParticle;
class ParticleLayer;
class ParticleObject;

// What spawning code holds while it adds particles of one type to a layer.
// It holds the list weakly: a list the layer dropped (because it ran empty)
// takes no more particles through an old handle.
class ParticleListHandle {
public:
    // The most particles one list holds. A level can set off any number of
    // explosions at once; past this a new particle is not added, so that
    // memory and drawing stay bounded (a big blast makes a few hundred).
    static const std::uint32_t maxParticlesPerList = 4096;

    // No list: adds nothing.
    ParticleListHandle();
    // layer: the list's owner (not owned).
    ParticleListHandle(const std::weak_ptr<Container::List<ParticleObject>>& list, ParticleLayer* layer);

    // Appends the particle, born now in the layer's clock with its type's
    // lifetime times lifetimeFactor. Nothing for an empty particle, a list
    // that no longer exists or one that holds maxParticlesPerList.
    void addParticle(const std::shared_ptr<BaseParticle>& particle, double lifetimeFactor = 1.0);
    bool isValid() const { return !list.expired(); }

private:
    std::weak_ptr<Container::List<ParticleObject>> list;
    ParticleLayer* layer;
};

}  // namespace Particle
}  // namespace Project
