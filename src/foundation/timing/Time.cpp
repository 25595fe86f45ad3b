/*
 * Keeps Time's two forms in step: every setter stores the given form and derives the other.
 * Millisecond operators go through unsigned 32-bit arithmetic so sums and differences wrap instead
 * of overflowing. Scaling operators work on seconds and come back through the rounding helper.
 * Also holds the wrapped modulo and the "m"/"s" text form.
 */
#include "foundation/timing/Time.h"

#include <cmath>
#include <limits>

namespace Project {
namespace Timing {

namespace {

// trunc(seconds * 1000 + 0.5), held inside the 32-bit range: a time read from
// a file ("s1e10") or divided by zero must not turn into an undefined
// conversion.
std::int32_t millisecondsFromSeconds(double seconds) {
    // Example: 0.0015 s gives 1.5 + 0.5 = 2, so 2 ms; an infinite time from a division by zero
    // reaches the upper clamp below.
    const double ms = std::trunc(seconds * 1000.0 + 0.5);
    // Not-a-number fails every comparison below, so it must be caught first or it would reach the
    // cast.
    if (std::isnan(ms)) {
        return 0;
    }
    if (ms >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (ms <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(ms);
}

// Two's complement sum and difference without signed overflow.
std::int32_t wrappedSum(std::int32_t a, std::int32_t b) {
    // Unsigned addition is taken modulo 2^32, so 2147483647 ms plus 1 ms comes back as -2147483648
    // ms.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t wrappedDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

Time::Time() : milliseconds(0), seconds(0.0) {}

// The fields are zeroed first and then set through the setter, so the seconds are derived from the
// milliseconds in one place.
Time::Time(std::int32_t milliseconds) : milliseconds(0), seconds(0.0) {
    setMilliseconds(milliseconds);
}

Time::Time(double seconds) : milliseconds(0), seconds(0.0) {
    setSeconds(seconds);
}

void Time::setMilliseconds(std::int32_t ms) {
    milliseconds = ms;
    seconds = ms / 1000.0;
}

void Time::setSeconds(double s) {
    seconds = s;
    milliseconds = millisecondsFromSeconds(s);
}

Time Time::operator+(const Time& other) const {
    return Time(wrappedSum(milliseconds, other.milliseconds));
}

Time Time::operator-(const Time& other) const {
    return Time(wrappedDifference(milliseconds, other.milliseconds));
}

Time& Time::operator+=(const Time& other) {
    setMilliseconds(wrappedSum(milliseconds, other.milliseconds));
    return *this;
}

Time& Time::operator-=(const Time& other) {
    setMilliseconds(wrappedDifference(milliseconds, other.milliseconds));
    return *this;
}

// Scaling through seconds keeps fractions: 1 ms times 0.5 stores 0.0005 s, while its milliseconds
// round to 1.
Time Time::operator*(double factor) const {
    return Time(seconds * factor);
}

Time Time::operator/(double factor) const {
    return Time(seconds / factor);
}

Time& Time::operator*=(double factor) {
    setSeconds(seconds * factor);
    return *this;
}

double Time::ratioTo(const Time& other) const {
    return seconds / other.seconds;
}

// Negation wraps too: -2147483648 ms, which has no positive counterpart, comes back as itself.
Time Time::negated() const {
    return Time(wrappedDifference(0, milliseconds));
}

Time Time::abs() const {
    return milliseconds >= 0 ? *this : negated();
}

void Time::print(std::ostream& out) const {
    out << 'm' << milliseconds;
}

std::int32_t nonNegativeModulo(std::int32_t a, std::int32_t b) {
    if (b <= 0) {
        return 0;
    }
    // The remainder's sign follows a; one period lifts a negative one into
    // range without the overflow that shifting a itself could cause.
    const std::int32_t remainder = a % b;
    // In C++, -5 % 3 is -2; adding the period 3 gives 1.
    return remainder < 0 ? remainder + b : remainder;
}

Time timeModulo(const Time& time, const Time& period) {
    // A period of 0 ms or less gives 0 ms, as nonNegativeModulo does.
    return Time(nonNegativeModulo(time.getMilliseconds(), period.getMilliseconds()));
}

std::istream& readTime(std::istream& in, Time& time) {
    char unit = 0;
    // The character extraction skips white space; at the end of the stream it fails the stream and
    // time stays as it was.
    if (!(in >> unit)) {
        return in;
    }
    if (unit == 's') {
        double seconds = 0.0;
        // Read as a double, so forms such as "s1e10" are accepted, and setSeconds clamps them into
        // range.
        if (in >> seconds) {
            time.setSeconds(seconds);
        }
    } else if (unit == 'm') {
        std::int32_t milliseconds = 0;
        if (in >> milliseconds) {
            time.setMilliseconds(milliseconds);
        }
    }
    return in;
}

std::ostream& operator<<(std::ostream& out, const Time& time) {
    time.print(out);
    return out;
}

std::istream& operator>>(std::istream& in, Time& time) {
    return readTime(in, time);
}

}  // namespace Timing
}  // namespace Project
