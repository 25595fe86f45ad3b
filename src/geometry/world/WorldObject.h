#pragma once

#include <cstdint>
#include <memory>

#include "geometry/world/UpdatePhase.h"

namespace Project {
namespace World {

class GameWorld;
class PhaseContext;

// The base of every object that takes part in the world, used as a mix-in
// beside renderables, signal receivers and physics parents.
//
// An object says once, when it is added, in which of the seven update phases
// it takes part (inPhaseN for phase N); the world then calls updatePhaseN for
// it in those phases. UpdatePhase.h names the phases and their roles.
//
// Every object gets a creation number, increasing in the order objects are
// constructed. The world orders its re-run passes by it, so that a replay
// updates the objects of a level in the same order on every run (addresses
// differ from run to run).
class WorldObject {
public:
    WorldObject();
    // A copy is a new object: its own creation number and no self reference.
    WorldObject(const WorldObject& other);
    WorldObject& operator=(const WorldObject& other);

    // Runs right after the world has set the self reference.
    virtual void onSelfReferenceSet();
    virtual ~WorldObject();
    // Runs at the end of GameWorld::addObject; objects create their bodies and
    // register their renderables here.
    virtual void addedToWorld(GameWorld& world);

    virtual bool inPhase0() const;
    virtual bool inPhase1() const;
    virtual bool inPhase2() const;
    virtual bool inPhase3() const;
    virtual bool inPhase4() const;
    virtual bool inPhase5() const;
    virtual bool inPhase6() const;

    virtual void updatePhase0(PhaseContext& context);
    virtual void updatePhase1(PhaseContext& context);
    virtual void updatePhase2(PhaseContext& context);
    virtual void updatePhase3(PhaseContext& context);
    virtual void updatePhase4(PhaseContext& context);
    virtual void updatePhase5(PhaseContext& context);
    virtual void updatePhase6(PhaseContext& context);

    // Empty until the object has been added to the world.
    std::weak_ptr<WorldObject> getSelf() const;
    std::uint64_t getCreationNumber() const;

private:
    friend class GameWorld;
    friend class PhaseContext;

    std::weak_ptr<WorldObject> self;
    std::uint64_t creationNumber;
    // Per phase, the number of the phase run that last updated the object
    // (PhaseContext::wasRun); 0 for none. Kept here rather than in a table
    // of the world: the walk has the object at hand, and a table of every
    // object of a big level is a cache miss per object.
    std::uint64_t phaseRuns[UpdatePhaseCount];
};

}  // namespace World
}  // namespace Project
