/*
 * Implements the self-normalising Angle and the unbounded AngleDelta. Every Angle result passes
 * through wrapPositive, in the double constructor or setRadians, so arithmetic may overshoot
 * freely and the range is restored when the result is made. distanceTo folds sweepFrom, isBetween
 * and turnTowards compare distances, and the interpolators pick a sweep. writeAngle checks its
 * degree text by reading it back.
 */
#include "foundation/math/Angle.h"

#include <charconv>
#include <cmath>
#include <string>

#include "foundation/math/NumberText.h"
#include "foundation/math/Vector2.h"

namespace Project {
namespace Math {

double wrapPositive(double a, double b)
{
    // Lifting by whole multiples of b is exact enough only while there are
    // few of them: far out, b times their number loses the very digits the
    // remainder is made of. There the exact remainder of a is taken instead.
    const double liftLimit = 67108864.0;  // 2^26 turns
    double wrapped;
    // Subtracting one before the floor keeps the lifted value at least b above zero, so rounding
    // cannot leave it negative: -pi/2 gives floor(-1.25) = -2, is lifted to 7pi/2, and leaves the
    // remainder 3pi/2.
    if (a < 0.0 && a / b > -liftLimit) {
        // Adding +0 turns a remainder of -0 into +0.
        wrapped = std::fmod(a - b * std::floor(a / b - 1.0), b) + 0.0;
    } else {
        // Reached for non-negative a, for far-negative a and for NaN, for which the comparison
        // above is false; fmod keeps a's sign, so a negative remainder is moved up by one b, and
        // 7pi gives pi.
        const double remainder = std::fmod(a, b);
        wrapped = remainder < 0.0 ? remainder + b : remainder + 0.0;
    }
    // A remainder just below zero can round up to b itself, and a value that
    // is no number has no remainder: both are taken as no turn at all.
    return wrapped >= 0.0 && wrapped < b ? wrapped : 0.0;
}

double radiansToDegrees(double x)
{
    return (x / PI) * 180.0;
}

double degreesToRadians(double x)
{
    return (x / 180.0) * PI;
}

// --- Angle ---

Angle::Angle(double radians) : rad(wrapPositive(radians, TWO_PI)) {}

Angle::Angle(const Vector2& direction) : rad(0.0)
{
    setDirection(direction);
}

Angle::Angle(const AngleDelta& delta) : rad(wrapPositive(delta.radians(), TWO_PI)) {}

Angle Angle::fromDegrees(double degrees)
{
    return Angle(degreesToRadians(degrees));
}

void Angle::setRadians(double radians)
{
    rad = wrapPositive(radians, TWO_PI);
}

void Angle::setDegrees(double degrees)
{
    setRadians(degreesToRadians(degrees));
}

void Angle::setDirection(const Vector2& direction)
{
    // atan2 of a signed zero vector would give pi or -0.
    if (direction.isZero())
        rad = 0.0;
    else
        setRadians(std::atan2(direction.y(), direction.x()));
}

void Angle::setZero()
{
    rad = 0.0;
}

double Angle::toDegrees() const
{
    return radiansToDegrees(rad);
}

double Angle::sin() const
{
    return std::sin(rad);
}

double Angle::cos() const
{
    return std::cos(rad);
}

Angle Angle::operator+(const AngleDelta& other) const
{
    return Angle(rad + other.radians());
}

Angle Angle::operator-(const AngleDelta& other) const
{
    return Angle(rad - other.radians());
}

Angle Angle::operator*(double k) const
{
    return Angle(rad * k);
}

Angle& Angle::operator+=(const AngleDelta& other)
{
    setRadians(rad + other.radians());
    return *this;
}

Angle& Angle::operator-=(const AngleDelta& other)
{
    setRadians(rad - other.radians());
    return *this;
}

Angle Angle::operator-() const
{
    // Negating 0 gives -0, which wrapPositive hands back as +0.
    return Angle(-rad);
}

Angle Angle::mirroredHorizontally() const
{
    const double threeHalvesPi = 1.5 * PI;
    // Above pi, pi - rad would be negative, so the else path computes 3pi - rad, the same
    // direction one turn up, and the constructor wraps it: 3pi/2 maps to itself, 7pi/4 to 5pi/4.
    if (rad <= PI)
        return Angle(PI - rad);
    return Angle((threeHalvesPi - rad) + threeHalvesPi);
}

Angle Angle::sweepFrom(const Angle& o) const
{
    // Equal angles fall to the second branch and give Angle(2pi), which wraps to 0.
    if (o.rad < rad)
        return Angle(rad - o.rad);
    return Angle(TWO_PI - o.rad + rad);
}

Angle Angle::sweepTo(const Angle& o) const
{
    if (o.rad < rad)
        return Angle(TWO_PI - rad + o.rad);
    return Angle(o.rad - rad);
}

Angle Angle::distanceTo(const Angle& o) const
{
    Angle s = sweepFrom(o);
    // A sweep beyond half a turn is shorter the other way: 6.2 against 0.1 sweeps about 6.1 and
    // becomes about 0.183.
    if (s.rad > PI)
        return Angle(TWO_PI - s.rad);
    return s;
}

bool Angle::isBetween(const Angle& a, const Angle& b) const
{
    Angle d = a.distanceTo(b);
    // With a = 0 and b = pi/2, pi/4 passes both tests, while 7pi/4 is pi/4 from a but 3pi/4 from b
    // and fails.
    return distanceTo(a) <= d && distanceTo(b) < d;
}

void Angle::turnTowards(const Angle& target, const AngleDelta& step)
{
    double amount = std::fabs(step.radians());
    // Within one step the angle lands exactly on the target instead of overshooting it.
    if (distanceTo(target).rad <= amount) {
        *this = target;
        return;
    }
    // From 0 toward 3pi/2 the positive sweep is 3pi/2, more than pi, so the step goes negative and
    // 0 - 0.1 wraps to 2pi - 0.1.
    if (sweepTo(target).rad <= PI)
        setRadians(rad + amount);
    else
        setRadians(rad - amount);
}

// --- AngleDelta ---

AngleDelta AngleDelta::fromDegrees(double degrees)
{
    return AngleDelta(degreesToRadians(degrees));
}

double AngleDelta::toDegrees() const
{
    return radiansToDegrees(rad);
}

double AngleDelta::sin() const
{
    return std::sin(rad);
}

double AngleDelta::cos() const
{
    return std::cos(rad);
}

AngleDelta AngleDelta::operator+(const AngleDelta& other) const
{
    return AngleDelta(rad + other.rad);
}

AngleDelta AngleDelta::operator-(const AngleDelta& other) const
{
    return AngleDelta(rad - other.rad);
}

AngleDelta AngleDelta::operator*(double k) const
{
    return AngleDelta(rad * k);
}

AngleDelta AngleDelta::operator/(double k) const
{
    return AngleDelta(rad / k);
}

double AngleDelta::ratio(const AngleDelta& other) const
{
    // A zero other gives an infinite or NaN ratio under IEEE division.
    return rad / other.rad;
}

AngleDelta& AngleDelta::operator+=(const AngleDelta& other)
{
    rad += other.rad;
    return *this;
}

AngleDelta& AngleDelta::operator-=(const AngleDelta& other)
{
    rad -= other.rad;
    return *this;
}

AngleDelta& AngleDelta::operator*=(double k)
{
    rad *= k;
    return *this;
}

AngleDelta AngleDelta::negated() const
{
    return AngleDelta(-rad);
}

AngleDelta AngleDelta::abs() const
{
    return AngleDelta(std::fabs(rad));
}

// --- Interpolation ---

Angle interpolateAngle(const Angle& a, const Angle& b, double t)
{
    // a.sweepFrom(b) is the clockwise distance from a to b, and the strict < sends a tie to the
    // positive way; for a = 0.1 and b = 6.2 it is about 0.183 against 6.1, so the result moves
    // clockwise.
    Angle negativeWay = a.sweepFrom(b);
    Angle positiveWay = a.sweepTo(b);
    if (negativeWay < positiveWay)
        return a - negativeWay * t;
    return a + positiveWay * t;
}

Angle interpolateAngleCounterClockwise(const Angle& a, const Angle& b, double t)
{
    return a + a.sweepTo(b) * t;
}

Angle interpolateAngleClockwise(const Angle& a, const Angle& b, double t)
{
    return a - a.sweepFrom(b) * t;
}

// --- Text form ---

std::ostream& writeAngle(std::ostream& out, const Angle& angle)
{
    double degrees = angle.toDegrees();
    // Each precision is printed, parsed back, renormalised through fromDegrees and compared
    // exactly with the angle; the first exact match is written.
    for (int digits = DEFAULT_SIGNIFICANT_DIGITS; digits <= ROUND_TRIP_SIGNIFICANT_DIGITS;
         ++digits) {
        std::string text = doubleText(degrees, digits);
        double back = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (Angle::fromDegrees(back) == angle)
            return out << 'd' << text;
    }
    // The degrees-to-radians conversion skips some radian values; those are
    // kept exactly by writing the radians themselves.
    out << 'r';
    return writeRoundTripDouble(out, angle.radians());
}

std::istream& readAngle(std::istream& in, Angle& angle)
{
    char unit = 0;
    if (!(in >> unit))
        return in;
    if (unit == 'd' || unit == 'r') {
        double value = 0.0;
        if (in >> value) {
            // The setters normalise, so d-90 stores 3pi/2 and r7 stores 7 - 2pi.
            if (unit == 'd')
                angle.setDegrees(value);
            else
                angle.setRadians(value);
        }
    } else if (unit == 'v') {
        Vector2 direction;
        if (readVector2(in, direction))
            angle.setDirection(direction);
    }
    return in;
}

std::ostream& operator<<(std::ostream& out, const Angle& angle) { return writeAngle(out, angle); }

std::istream& operator>>(std::istream& in, Angle& angle) { return readAngle(in, angle); }

}  // namespace Math
}  // namespace Project
