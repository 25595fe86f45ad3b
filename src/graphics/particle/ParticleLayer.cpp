/*
 * Keeps one layer's clock and its per-type particle lists. Handles from getParticleList add
 * particles, update advances the clock and prunes dead particles and empty lists, and getParticles
 * and getListNames let the renderer walk what is left. Lists are made on first request, so a
 * handle must be taken again after update has dropped its list for being empty.
 */
#include "graphics/particle/ParticleLayer.h"

#include "foundation/iterator/STLContainerIterator.h"
#include "graphics/particle/BaseParticleType.h"

namespace Project {
namespace Particle {

ParticleLayer::ParticleLayer(const std::string& name) : time(), lists(), name(name) {}

ParticleListHandle ParticleLayer::getParticleList(const std::string& typeName) {
    std::shared_ptr<ParticleList> list = lists.get(typeName);
    if (!list) {
        list = std::make_shared<ParticleList>();
        lists.add(typeName, list);
    }
    // The handle holds the list weakly and this layer by raw pointer.
    return ParticleListHandle(list, this);
}

ParticleListHandle ParticleLayer::getParticleListFor(const BaseParticleType& type) {
    return getParticleList(type.getName());
}

Iterator::Iterator<ParticleObject> ParticleLayer::getParticles(const std::string& typeName) const {
    const std::shared_ptr<ParticleList>* list = lists.getPointer(typeName);
    if (!list || !*list) return Iterator::Iterator<ParticleObject>();
    return (*list)->getIterator();
}

Iterator::Iterator<std::string> ParticleLayer::getListNames() const { return lists.getKeyIterator(); }

void ParticleLayer::update(const Timing::Time& dt) {
    // The clock moves before the walk, so a particle whose death falls within this frame goes now:
    // death 3000, time 2990 and dt 16 give 3006 and removal without a last move.
    time += dt;
    auto entry = lists.begin();
    while (entry != lists.end()) {
        // The next position is taken before erasing, because an erased position cannot be
        // advanced.
        auto following = entry;
        ++following;
        // Dropping the list expires the weak reference in every handle to it, and later adds
        // through those handles do nothing.
        if (!entry->second || updateList(*entry->second, dt)) lists.eraseAt(entry);
        entry = following;
    }
}

bool ParticleLayer::updateList(ParticleList& list, const Timing::Time& dt) {
    ParticleList::Position position = list.begin();
    while (position != list.end()) {
        ParticleList::Position following = position;
        ++following;
        if (time >= position->getDeath()) {
            list.eraseAt(position);
        } else {
            position->update(dt, *this);
        }
        position = following;
    }
    return list.isEmpty();
}

void ParticleLayer::clearLists() {
    // The lists stay, though empty, so existing handles keep working until the next update drops
    // them.
    for (auto entry = lists.begin(); entry != lists.end(); ++entry) {
        if (entry->second) entry->second->clear();
    }
}

}  // namespace Particle
}  // namespace Project
