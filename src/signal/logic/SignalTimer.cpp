#include "signal/logic/SignalTimer.h"

#include <cstdint>
#include <limits>

#include "foundation/property/TimeProperty.h"
#include "level/parser/ParseContext.h"

namespace Project {
namespace TWSignal {

SignalTimer::SignalTimer()
    : duration(std::make_shared<Property::TimeProperty>("Duration", Timing::Time())), endTime(), lastInput(false) {
    addProperty(duration);
}

SignalTimer::~SignalTimer() {}

bool SignalTimer::isSignalOn() const { return getWorldTime() < endTime; }

bool SignalTimer::isPathDotOn(std::uint32_t index, std::uint32_t count) const {
    const Timing::Time now = getWorldTime();
    if (!(now < endTime)) return false;
    // A duration set to nothing while the timer runs leaves no measure of the
    // time left: the whole path stays lit until the end.
    if (duration->getValue().getMilliseconds() <= 0) return true;
    const double remaining = (endTime - now).ratioTo(duration->getValue());
    return count * (1.0 - remaining) <= index;
}

bool SignalTimer::inPhase4() const { return true; }

void SignalTimer::updatePhase4(World::PhaseContext& context) {
    const bool input = SignalReceiver::isSignalOn();
    if (input && !lastInput) {
        // Summed wide, so that a duration near the limit of the millisecond
        // range runs to that limit instead of wrapping into the past.
        const std::int64_t end = static_cast<std::int64_t>(getWorldTime().getMilliseconds()) +
                                 duration->getValue().getMilliseconds();
        const std::int64_t limit = std::numeric_limits<std::int32_t>::max();
        endTime = Timing::Time(static_cast<std::int32_t>(end < limit ? end : limit));
    }
    lastInput = input;
}

void SignalTimer::parse(TWMap::ParseContext& context) { loadProperties(*context.mapObject); }

}  // namespace TWSignal
}  // namespace Project
