#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/container/Map.h"
#include "foundation/timing/Time.h"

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
    // Objects already updated in this phase, by address. Every object of a
    // phase goes in once a step, so it is an open-addressed table: no
    // allocation per object, where a tree set allocates a node for each.
    class UpdatedSet {
    public:
        // Room for expected objects before the table first grows.
        explicit UpdatedSet(std::uint32_t expected = 0);
        // False, and nothing changes, when the object is already present.
        bool add(const WorldObject* object);
        bool contains(const WorldObject* object) const;
        std::uint32_t size() const { return count; }
        // Empties the set and keeps its table, in time that follows the
        // objects it held rather than the table's size: a world reuses one
        // set for every run of a phase.
        void clear();

    private:
        std::size_t slotOf(const WorldObject* object) const;
        void grow();

        // A power of two in size, at most half full; null marks a free slot.
        std::vector<const WorldObject*> slots;
        // The slots in use, for clear.
        std::vector<std::size_t> filled;
        std::uint32_t count;
    };
    // Objects scheduled for the next pass, by creation number: that is the
    // order in which the next pass runs them.
    typedef Container::Map<std::uint64_t, std::shared_ptr<WorldObject>> ScheduledMap;

    PhaseContext(const Timing::Time& time, UpdatedSet& updated, ScheduledMap& scheduled);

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

    // Used by the world only.
    void setMayRepeat(bool value);
    void nextPass();

private:
    Timing::Time time;
    UpdatedSet& updated;
    ScheduledMap& scheduled;
    bool repeatAllowed;
    std::uint32_t pass;
};

}  // namespace World
}  // namespace Project
