/*
 * Drives a square wave with a counter updated in phase 4: when the counter reaches zero the phase
 * flips, the change is reported, and the counter reloads from the new phase's property. Both
 * properties are registered with the map, so parse and later setters act on the same objects.
 */
#include "signal/logic/SignalOscillator.h"

#include <algorithm>

#include "foundation/property/IntProperty.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWSignal {

SignalOscillator::SignalOscillator()
    : onSteps(std::make_shared<Property::IntProperty>("OnSteps", 1)),
      offSteps(std::make_shared<Property::IntProperty>("OffSteps", 1)),
      phase(false),
      counter(0) {
    setReportsChanges(true);
    addProperty(onSteps);
    addProperty(offSteps);
}

SignalOscillator::~SignalOscillator() {}

bool SignalOscillator::isSignalOn() const { return phase; }

void SignalOscillator::reset() {
    const bool was = phase;
    phase = false;
    counter = 0;
    if (was) signalChanged();
}

bool SignalOscillator::inPhase4() const { return true; }

void SignalOscillator::updatePhase4(World::PhaseContext& context) {
    // With no senders at all it runs freely; with senders it runs only while one of them is on.
    if (hasSenders() && !SignalReceiver::isSignalOn()) return;
    if (counter <= 0) {
        phase = !phase;
        signalChanged();
        // For example, with OnSteps 3 the counter is set to 3 and then drops to 2 in this same
        // update. The output stays on for this update and the next two, and flips off at the
        // fourth.
        counter = std::max(1, (phase ? onSteps : offSteps)->getValue());
    }
    --counter;
}

void SignalOscillator::parse(TWMap::ParseContext& context) { loadProperties(*context.mapObject); }

}  // namespace TWSignal
}  // namespace Project
