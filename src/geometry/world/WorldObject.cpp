/*
 * Gives each world object a creation number from a global counter, plus default hooks that join no
 * phase and do nothing. A subclass overrides only the inPhaseN and updatePhaseN pairs it needs.
 */
#include "geometry/world/WorldObject.h"

namespace Project {
namespace World {

namespace {

// One program thread; numbers are never reused within a run.
std::uint64_t nextCreationNumber = 0;

}  // namespace

WorldObject::WorldObject() : creationNumber(nextCreationNumber++), phaseRuns() {}

// A copy gets a fresh creation number and cleared run marks, so it is a distinct object for
// scheduling and for wasRun.
WorldObject::WorldObject(const WorldObject&) : creationNumber(nextCreationNumber++), phaseRuns() {}

// Assignment copies nothing, keeping this object's creation number, run marks and self reference.
WorldObject& WorldObject::operator=(const WorldObject&) { return *this; }

void WorldObject::onSelfReferenceSet() {}

WorldObject::~WorldObject() = default;

void WorldObject::addedToWorld(GameWorld&) {}

bool WorldObject::inPhase0() const { return false; }
bool WorldObject::inPhase1() const { return false; }
bool WorldObject::inPhase2() const { return false; }
bool WorldObject::inPhase3() const { return false; }
bool WorldObject::inPhase4() const { return false; }
bool WorldObject::inPhase5() const { return false; }
bool WorldObject::inPhase6() const { return false; }

void WorldObject::updatePhase0(PhaseContext&) {}
void WorldObject::updatePhase1(PhaseContext&) {}
void WorldObject::updatePhase2(PhaseContext&) {}
void WorldObject::updatePhase3(PhaseContext&) {}
void WorldObject::updatePhase4(PhaseContext&) {}
void WorldObject::updatePhase5(PhaseContext&) {}
void WorldObject::updatePhase6(PhaseContext&) {}

std::weak_ptr<WorldObject> WorldObject::getSelf() const { return self; }

std::uint64_t WorldObject::getCreationNumber() const { return creationNumber; }

}  // namespace World
}  // namespace Project
