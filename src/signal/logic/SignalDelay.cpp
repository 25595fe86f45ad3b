/*
 * Keeps one bitset line per delay. Each phase-4 update shifts the line toward bit 0 and writes the
 * input at bit D, so bit 0, the output, holds the input from D updates earlier. The path
 * controller reads the bits in between to draw the pulse in transit, and parse can fill the whole
 * line at load.
 */
#include "signal/logic/SignalDelay.h"

#include <algorithm>
#include <cmath>

#include "level/parser/MapObjectReaders.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWSignal {

SignalDelay::SignalDelay() : line(), delay(1) { setReportsChanges(true); }

SignalDelay::~SignalDelay() {}

bool SignalDelay::isSignalOn() const { return line.test(0); }

// Dot i of n covers the stretch of the line from D - hi to D - lo.
bool SignalDelay::isPathDotOn(std::uint32_t index, std::uint32_t count) const {
    // With one dot or none, the whole path simply follows the output.
    if (count <= 1) return isSignalOn();
    const double d = static_cast<double>(delay);
    // For example, with D 10, count 4 and index 1: lo = trunc(2.5) = 2 and hi = trunc(5) = 5, so
    // bits 8 down to 5 are tested. Neighbouring dots share their boundary bit, and with D 0 every
    // dot reads bit 0.
    const double lo = std::min(std::max(std::trunc(d * index / count), 0.0), d);
    const double hi = std::min(std::max(std::trunc(d * (index + 1.0) / count), 0.0), d);
    for (std::uint32_t p = static_cast<std::uint32_t>(lo); p <= static_cast<std::uint32_t>(hi); ++p) {
        if (line.test(delay - p)) return true;
    }
    return false;
}

bool SignalDelay::inPhase4() const { return true; }

void SignalDelay::updatePhase4(World::PhaseContext& context) {
    // The output is sampled before the shift, so a change is reported only when bit 0 really
    // differs.
    const bool was = isSignalOn();
    line >>= 1;
    // With D 0 the input is written to bit 0 just after the shift, so it reaches the output in the
    // same update.
    if (SignalReceiver::isSignalOn()) line.set(delay);
    if (isSignalOn() != was) signalChanged();
}

void SignalDelay::parse(TWMap::ParseContext& context) {
    int steps = 0;
    if (TWMap::readMapObjectInt(*context.mapObject, "DelaySteps", steps)) {
        // A count of -1 becomes the largest unsigned value and is clamped to 255.
        delay = std::min(static_cast<std::uint32_t>(steps), maxDelay);
    }
    bool full = false;
    if (TWMap::readMapObjectBool(*context.mapObject, "SetAtStart", full) && full) {
        const bool was = isSignalOn();
        line.set();
        if (!was) signalChanged();
    }
}

}  // namespace TWSignal
}  // namespace Project
