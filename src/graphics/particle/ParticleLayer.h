#pragma once

#include <memory>
#include <string>

#include "foundation/container/List.h"
#include "foundation/container/Map.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/timing/Time.h"
#include "graphics/particle/ParticleListHandle.h"
#include "graphics/particle/ParticleObject.h"

namespace Project {
namespace Particle {

class BaseParticleType;

// A named set of living particles with its own clock, one list per
// particle type (by type name). The game keeps a foreground and a background
// layer; each is drawn at its own depth.
class ParticleLayer {
public:
    typedef Container::List<ParticleObject> ParticleList;

    // Clock at 0, no lists.
    explicit ParticleLayer(const std::string& name);

    // The list of that type name, made empty when there is none yet.
    ParticleListHandle getParticleList(const std::string& typeName);
    ParticleListHandle getParticleListFor(const BaseParticleType& type);
    // An empty walk when there is no list of that name.
    Iterator::Iterator<ParticleObject> getParticles(const std::string& typeName) const;
    // The type names of the lists, in name order.
    Iterator::Iterator<std::string> getListNames() const;
    bool hasList(const std::string& typeName) const { return lists.contains(typeName); }

    // Once a frame: the clock advances by dt; every particle whose death the
    // clock has reached is dropped, every other one moves; a list left empty
    // is dropped.
    void update(const Timing::Time& dt);
    // Drops every particle; the lists stay.
    void clearLists();

    const Timing::Time& getTime() const { return time; }
    const std::string& getName() const { return name; }

private:
    // Walks one list; true when it is empty afterwards.
    bool updateList(ParticleList& list, const Timing::Time& dt);

    Timing::Time time;
    Container::Map<std::string, std::shared_ptr<ParticleList>> lists;
    std::string name;
};

}  // namespace Particle
}  // namespace Project
