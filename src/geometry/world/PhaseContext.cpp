#include "geometry/world/PhaseContext.h"

#include "geometry/world/WorldObject.h"

namespace Project {
namespace World {

namespace {

const std::size_t smallestTable = 16;

}  // namespace

PhaseContext::UpdatedSet::UpdatedSet(std::uint32_t expected) : slots(), filled(), count(0) {
    std::size_t size = smallestTable;
    while (size < 2 * static_cast<std::size_t>(expected)) size *= 2;
    slots.assign(size, nullptr);
}

// The slot holding the object, or the free slot where it would go.
std::size_t PhaseContext::UpdatedSet::slotOf(const WorldObject* object) const {
    const std::size_t mask = slots.size() - 1;
    // Fibonacci hashing spreads the aligned addresses over the table.
    std::size_t slot = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) >> 4) *
                                                UINT64_C(11400714819323198485) >> 32) & mask;
    while (slots[slot] && slots[slot] != object) slot = (slot + 1) & mask;
    return slot;
}

bool PhaseContext::UpdatedSet::add(const WorldObject* object) {
    if (!object) return false;
    std::size_t slot = slotOf(object);
    if (slots[slot]) return false;
    if (2 * (static_cast<std::size_t>(count) + 1) > slots.size()) {
        grow();
        slot = slotOf(object);
    }
    slots[slot] = object;
    filled.push_back(slot);
    ++count;
    return true;
}

void PhaseContext::UpdatedSet::clear() {
    for (std::size_t slot : filled) slots[slot] = nullptr;
    filled.clear();
    count = 0;
}

bool PhaseContext::UpdatedSet::contains(const WorldObject* object) const {
    return object && slots[slotOf(object)] == object;
}

void PhaseContext::UpdatedSet::grow() {
    std::vector<const WorldObject*> previous(slots.size() * 2, nullptr);
    previous.swap(slots);  // slots is now the empty table of twice the size
    filled.clear();
    for (const WorldObject* object : previous) {
        if (!object) continue;
        const std::size_t slot = slotOf(object);
        slots[slot] = object;
        filled.push_back(slot);
    }
}

PhaseContext::PhaseContext(const Timing::Time& time, UpdatedSet& updated, ScheduledMap& scheduled)
    : time(time), updated(updated), scheduled(scheduled), repeatAllowed(false), pass(0) {}

const Timing::Time& PhaseContext::getTime() const { return time; }

bool PhaseContext::wasRun(const WorldObject* object) const { return updated.contains(object); }

void PhaseContext::scheduleRerun(const std::shared_ptr<WorldObject>& object) {
    if (!object) return;
    scheduled.add(object->getCreationNumber(), object);
}

bool PhaseContext::mayRepeat() const { return repeatAllowed; }

std::uint32_t PhaseContext::getPass() const { return pass; }

void PhaseContext::setMayRepeat(bool value) { repeatAllowed = value; }

void PhaseContext::nextPass() { ++pass; }

}  // namespace World
}  // namespace Project
