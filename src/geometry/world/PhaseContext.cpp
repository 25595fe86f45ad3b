/*
 * Holds the state of one run of one phase, and the run-number marks that let an object tell
 * whether another was already updated in the current run.
 */
#include "geometry/world/PhaseContext.h"

#include "geometry/world/WorldObject.h"

namespace Project {
namespace World {

namespace {

// 0 marks an object never run; a 64-bit count does not wrap.
std::uint64_t lastRun = 0;

}  // namespace

// The pre-increment makes the first run number 1, so the zeroed marks of an object that was never
// run never match a run.
PhaseContext::PhaseContext(const Timing::Time& time, UpdatePhase phase, ScheduledMap& scheduled)
    : time(time),
      phase(phase < UpdatePhaseCount ? phase : EffectPhase),
      run(++lastRun),
      scheduled(scheduled),
      repeatAllowed(false),
      pass(0) {}

const Timing::Time& PhaseContext::getTime() const { return time; }

// A null object counts as not run.
bool PhaseContext::wasRun(const WorldObject* object) const { return object && object->phaseRuns[phase] == run; }

void PhaseContext::markRun(WorldObject& object) { object.phaseRuns[phase] = run; }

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
