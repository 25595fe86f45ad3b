#include "geometry/world/PhaseContext.h"

#include "geometry/world/WorldObject.h"

namespace Project {
namespace World {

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
