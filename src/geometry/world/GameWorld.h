#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/container/List.h"
#include "foundation/container/Map.h"
#include "foundation/container/Set.h"
#include "foundation/math/Vector2.h"
#include "foundation/misc/Singleton.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace World {

class PhaseContext;
class WorldObject;

// The container of a running level: it holds the world objects and updates
// them in seven numbered phases, counts the simulation steps, keeps the world
// time and the named marker positions.
//
// The game loop owns it for its whole life, registers it as a singleton and
// empties it between levels. Per fixed step it runs phase 0 (with the frame's
// elapsed time), phases 1 and 2, the physics step, phases 3, 4 and 5, then
// advanceTime; after the frame's steps it runs phase 6 once.
//
// Within a phase an object may ask to be updated again (PhaseContext): the
// phase then repeats for the scheduled objects only, up to
// "world.maxStepIterations" passes in all (default 5).
class GameWorld : public Misc::Singleton<GameWorld> {
public:
    static const std::uint32_t PhaseCount = 7;

    // Reads "world.maxStepIterations" once.
    GameWorld();
    ~GameWorld() override;

    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Enters the object in every phase it takes part in (asked once, here) and
    // runs its hooks. With keepStrong the world keeps it alive until
    // removeObject or clear. False for an empty pointer, and with keepStrong
    // for an object the world already keeps.
    bool addObject(const std::shared_ptr<WorldObject>& object, bool keepStrong);
    // Drops the world's strong reference and nothing else: the phase entries
    // of an object that dies are dropped when the phase is next walked.
    void removeObject(const WorldObject* object);

    // phase 0 to 6; any other number does nothing.
    void runPhase(std::uint32_t phase, const Timing::Time& stepTime);
    // Adds the step time to the world time and counts the step.
    void advanceTime(const Timing::Time& stepTime);

    // The sum of the step times since the last clear.
    Timing::Time getTime() const;
    // Steps run since construction; a clear does not reset it.
    std::uint32_t getStepCount() const;

    // The stored position, or (0, 0) for a name never set.
    Math::Vector2 getMarker(const std::string& name) const;
    // Stores or overwrites.
    void setMarker(const std::string& name, const Math::Vector2& position);

    // Empties the world for a new level; the step count keeps running. Never
    // called from inside a phase update.
    void clear();

private:
    typedef Container::List<std::weak_ptr<WorldObject>> PhaseList;

    // Runs the phase's update of every live object of list, dropping the
    // entries of objects that have died.
    void walk(PhaseList& list, std::uint32_t phase, PhaseContext& context,
              Container::Set<const WorldObject*>& updated);

    // Members in this order so that destruction releases the markers, then
    // the objects, then the phase lists.
    PhaseList phaseLists[PhaseCount];
    // The only strong references the world keeps.
    Container::Map<const WorldObject*, std::shared_ptr<WorldObject>> owners;
    std::uint32_t maxPasses;
    std::uint32_t stepCount;
    Timing::Time time;
    Container::Map<std::string, Math::Vector2> markers;
};

}  // namespace World
}  // namespace Project
