#pragma once

// The game's one type for durations and points in time, together with the
// free functions that travel with it: the wrapped modulo used by looping
// animations and timers, and the text form read from level and resource files.

#include <cstdint>
#include <istream>
#include <ostream>

namespace Project {
namespace Timing {

// A time held twice: whole milliseconds for exact sums and comparisons (frame
// times added up never drift) and seconds in double precision for scaling
// (fractions of a millisecond survive a multiplication).
//
// Invariant: whichever form was set last is stored exactly and the other is
// derived from it. From milliseconds: seconds = ms / 1000. From seconds:
// ms = trunc(seconds * 1000 + 0.5), which rounds halves up for non-negative
// times (-0.0022 s gives -1 ms, -0.0027 s gives -2 ms). Seconds beyond the
// 32-bit range give the nearest representable millisecond count, not-a-number
// gives 0 ms.
//
// Millisecond arithmetic wraps around the 32-bit range instead of overflowing,
// so the difference of two clock readings stays right when the millisecond
// clock passes 2^31 after some 24 days of uptime.
class Time {
public:
    Time();  // 0 ms
    explicit Time(std::int32_t milliseconds);
    explicit Time(double seconds);

    void setMilliseconds(std::int32_t milliseconds);
    void setSeconds(double seconds);

    std::int32_t getMilliseconds() const { return milliseconds; }
    double getSeconds() const { return seconds; }
    // The step handed to physics and animation updates.
    float getSecondsFloat() const { return static_cast<float>(seconds); }

    // On milliseconds.
    Time operator+(const Time& other) const;
    Time operator-(const Time& other) const;
    Time& operator+=(const Time& other);
    Time& operator-=(const Time& other);

    // On seconds.
    Time operator*(double factor) const;
    Time operator/(double factor) const;
    Time& operator*=(double factor);
    double ratioTo(const Time& other) const;

    // On milliseconds.
    Time negated() const;
    Time abs() const;
    bool operator<(const Time& other) const { return milliseconds < other.milliseconds; }
    bool operator>(const Time& other) const { return milliseconds > other.milliseconds; }
    bool operator<=(const Time& other) const { return milliseconds <= other.milliseconds; }
    bool operator>=(const Time& other) const { return milliseconds >= other.milliseconds; }

    // Writes 'm' immediately followed by the milliseconds: "m1500", "m-40".
    void print(std::ostream& out) const;

private:
    std::int32_t milliseconds;
    double seconds;
};

// The remainder of a by b in [0, b - 1], also for negative a:
// (-5, 3) gives 1, (-6, 3) gives 0, (7, 3) gives 1. A period b <= 0 has no
// such range and gives 0.
std::int32_t nonNegativeModulo(std::int32_t a, std::int32_t b);

// time wrapped into [0, period) on milliseconds: -250 ms by 1000 ms is 750 ms.
Time timeModulo(const Time& time, const Time& period);

// Reads 'm' followed by whole milliseconds or 's' followed by seconds,
// skipping white space before the letter. A number that cannot be read fails
// the stream and leaves time unchanged; any other letter is consumed and
// leaves time unchanged without failing the stream.
std::istream& readTime(std::istream& in, Time& time);

std::ostream& operator<<(std::ostream& out, const Time& time);
std::istream& operator>>(std::istream& in, Time& time);

}  // namespace Timing
}  // namespace Project
