#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Map.h"
#include "foundation/timing/Time.h"
#include "geometry/world/UpdatePhase.h"

namespace Project {
namespace World {

class WorldObject;

// Handed by reference to every phase update; lives for one run of one phase.
//
// Objects use it to order themselves within a phase: one that needs another
// object's update of the same phase first asks wasRun and, when that is false,
// schedules itself and returns; one that must run after all others of its
// phase works only from pass 1 on and schedules itself in pass 0.
class PhaseContext {
public:
    // Objects scheduled for the next pass, by creation number: that is the
    // order in which the next pass runs them.
    typedef Container::Map<std::uint64_t, std::shared_ptr<WorldObject>> ScheduledMap;

    // A context for one run of the phase. Every context has a run number of
    // its own, so that an object updated in an earlier run of the phase does
    // not count as run in this one.
    PhaseContext(const Timing::Time& time, UpdatePhase phase, ScheduledMap& scheduled);

    // The step time given to the phase.
    const Timing::Time& getTime() const;
    // True once that object's update in this phase has returned, in any pass.
    bool wasRun(const WorldObject* object) const;
    // Updates the object once more in the next pass of this phase; scheduling
    // it twice in one pass runs it once. Nothing for an empty pointer.
    void scheduleRerun(const std::shared_ptr<WorldObject>& object);
    // Whether a further pass follows when objects are scheduled; false during
    // the last allowed pass.
    bool mayRepeat() const;
    // 0 for the first pass.
    std::uint32_t getPass() const;

    // Used by the world only: markRun after each update that returned.
    void markRun(WorldObject& object);
    void setMayRepeat(bool value);
    void nextPass();

private:
    Timing::Time time;
    // Clamped to a phase, so that any number indexes an object's marks.
    UpdatePhase phase;
    std::uint64_t run;
    ScheduledMap& scheduled;
    bool repeatAllowed;
    std::uint32_t pass;
};

}  // namespace World
}  // namespace Project
