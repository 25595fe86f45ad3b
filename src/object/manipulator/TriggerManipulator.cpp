/*
 * Turns the input into one fire() call per off-to-on change, checked once a step in phase 2.
 */
#include "object/manipulator/TriggerManipulator.h"

namespace Project {
namespace TWObject {

TriggerManipulator::TriggerManipulator() : lastSignal(false) {}

TriggerManipulator::~TriggerManipulator() {}

bool TriggerManipulator::inPhase2() const { return true; }

void TriggerManipulator::updatePhase2(World::PhaseContext& context) {
    const bool signal = isSignalOn();
    if (signal && !lastSignal) fire();
    // Stored every step, so an input held on never fires again.
    lastSignal = signal;
}

}  // namespace TWObject
}  // namespace Project
