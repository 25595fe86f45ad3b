/*
 * Queues the game time of each rising input edge and, once the oldest edge has waited the delay,
 * turns the output on for one step, reporting each change of output. The same queue drives the
 * path: each waiting edge lights the dot matching its share of the delay travelled.
 */
#include "signal/logic/SignalTriggerDelay.h"

#include "foundation/math/ScalarHelpers.h"
#include "foundation/property/TimeProperty.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWSignal {

SignalTriggerDelay::SignalTriggerDelay()
    : delay(std::make_shared<Property::TimeProperty>("Delay", Timing::Time())), pending(), lastInput(false), pulse(false) {
    setReportsChanges(true);
    addProperty(delay);
}

SignalTriggerDelay::~SignalTriggerDelay() {}

bool SignalTriggerDelay::isSignalOn() const { return pulse; }

// A delay of nothing gives a waiting pulse no place on the path: no dot.
bool SignalTriggerDelay::isPathDotOn(std::uint32_t index, std::uint32_t count) const {
    if (pending.isEmpty() || delay->getValue().getMilliseconds() <= 0) return false;
    const Timing::Time now = getWorldTime();
    for (const Timing::Time& start : pending) {
        const double travelled = (now - start).ratioTo(delay->getValue());
        // Example: a 1000 ms delay, 10 dots and an edge 430 ms old give 4.3, so dot 4 lights; an
        // edge that has waited the whole delay rounds to count, past the last dot.
        if (Math::roundToInt(travelled * count) == static_cast<std::int64_t>(index)) return true;
    }
    return false;
}

bool SignalTriggerDelay::inPhase4() const { return true; }

void SignalTriggerDelay::updatePhase4(World::PhaseContext& context) {
    const Timing::Time now = getWorldTime();
    const bool input = SignalReceiver::isSignalOn();
    // A dropped edge still updates lastInput, so a held input is not counted again on the next
    // step.
    if (input && !lastInput && pending.size() < maxPending) pending.pushBack(now);
    lastInput = input;
    // Clearing a pulse uses up the whole step, so an edge falling due now waits for the next step.
    if (pulse) {
        pulse = false;
        signalChanged();
        return;
    }
    if (pending.isEmpty()) return;
    // Only the oldest edge is tested, so each step pulses at most once.
    if ((now - *pending.begin()).getMilliseconds() >= delay->getValue().getMilliseconds()) {
        pending.popFront();
        pulse = true;
        signalChanged();
    }
}

void SignalTriggerDelay::parse(TWMap::ParseContext& context) { loadProperties(*context.mapObject); }

}  // namespace TWSignal
}  // namespace Project
