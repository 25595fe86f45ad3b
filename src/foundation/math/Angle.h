#pragma once

// Angle and AngleDelta share this file: each converts to the other and they
// always travel together.
//
// Angle is a direction or orientation, in radians, always kept in [0, 2pi):
// every constructor and every operation that makes or changes one normalises.
// AngleDelta is an amount of turning in radians (differences, offsets,
// angular speeds): signed and never normalised. Positive turns are
// counter-clockwise (x right, y up). Comparisons are exact.

#include <istream>
#include <ostream>

namespace Project {
namespace Math {

class Vector2;
class AngleDelta;

constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 6.283185307179586;

// a wrapped into [0, b) for b > 0: negative a is first lifted by whole
// multiples of b, then the floating remainder is taken. -pi/2 -> 3pi/2,
// 2pi -> 0, 7pi -> pi. Never returns -0, and never a value outside [0, b),
// however large a is; a value that is no number (NaN, infinity) gives 0.
double wrapPositive(double a, double b);
// (x / pi) * 180 and (x / 180) * pi, in that order of operations.
double radiansToDegrees(double x);
double degreesToRadians(double x);

class Angle {
public:
    Angle() : rad(0.0) {}
    explicit Angle(double radians);
    // atan2(y, x) normalised; the zero vector (of either sign) gives 0.
    explicit Angle(const Vector2& direction);
    explicit Angle(const AngleDelta& delta);
    static Angle fromDegrees(double degrees);

    void setRadians(double radians);
    void setDegrees(double degrees);
    void setDirection(const Vector2& direction);
    void setZero();

    double radians() const { return rad; }
    // In [0, 360).
    double toDegrees() const;
    double sin() const;
    double cos() const;
    bool isZero() const { return rad == 0.0; }

    // The right operand counts only by its radians; an Angle converts.
    Angle operator+(const AngleDelta& other) const;
    Angle operator-(const AngleDelta& other) const;
    Angle operator*(double k) const;
    Angle& operator+=(const AngleDelta& other);
    Angle& operator-=(const AngleDelta& other);
    // 2pi - a for a > 0.
    Angle operator-() const;
    // The direction mirrored about the vertical axis (x becomes -x): pi - a.
    Angle mirroredHorizontally() const;

    bool operator==(const Angle& o) const { return rad == o.rad; }
    bool operator!=(const Angle& o) const { return rad != o.rad; }
    bool operator<(const Angle& o) const { return rad < o.rad; }
    bool operator<=(const Angle& o) const { return rad <= o.rad; }
    bool operator>(const Angle& o) const { return rad > o.rad; }
    bool operator>=(const Angle& o) const { return rad >= o.rad; }

    // How far this lies from o in the positive direction.
    Angle sweepFrom(const Angle& o) const;
    // How far to turn from this to o in the positive direction.
    Angle sweepTo(const Angle& o) const;
    // The smaller way round, in [0, pi].
    Angle distanceTo(const Angle& o) const;
    // On the shorter arc from a to b, a itself excluded; never when a == b.
    bool isBetween(const Angle& a, const Angle& b) const;

    // One step of at most |step| toward target, the shorter way round; an
    // exactly opposite target is approached in the positive direction.
    // An Angle step converts.
    void turnTowards(const Angle& target, const AngleDelta& step);

private:
    double rad;  // invariant: 0 <= rad < 2pi
};

class AngleDelta {
public:
    AngleDelta() : rad(0.0) {}
    explicit AngleDelta(double radians) : rad(radians) {}
    // An Angle's radians, copied. Implicit, so that every operation taking
    // an amount of turning also takes an Angle.
    AngleDelta(const Angle& angle) : rad(angle.radians()) {}
    static AngleDelta fromDegrees(double degrees);

    double radians() const { return rad; }
    double toDegrees() const;
    double sin() const;
    double cos() const;

    AngleDelta operator+(const AngleDelta& other) const;
    AngleDelta operator-(const AngleDelta& other) const;
    AngleDelta operator*(double k) const;
    AngleDelta operator/(double k) const;
    // this / other.
    double ratio(const AngleDelta& other) const;
    AngleDelta& operator+=(const AngleDelta& other);
    AngleDelta& operator-=(const AngleDelta& other);
    AngleDelta& operator*=(double k);
    AngleDelta negated() const;
    AngleDelta abs() const;
    bool operator<(const AngleDelta& other) const { return rad < other.rad; }

private:
    double rad;
};

// A fraction t of the way from a to b along the shorter arc (the positive way
// when b is opposite a). t = 0 gives a, t = 1 gives b up to rounding; t is not
// clamped.
Angle interpolateAngle(const Angle& a, const Angle& b, double t);
// Always turning in the positive (counter-clockwise) direction.
Angle interpolateAngleCounterClockwise(const Angle& a, const Angle& b, double t);
// Always turning in the negative (clockwise) direction.
Angle interpolateAngleClockwise(const Angle& a, const Angle& b, double t);

// 'd' followed by the degrees, e.g. d90. The degrees are written with the
// fewest digits (at least the stream default's six) that read back to exactly
// the same angle. The few angles that no degree text reproduces exactly are
// written as 'r' followed by the radians instead, so that a saved angle always
// reads back equal.
std::ostream& writeAngle(std::ostream& out, const Angle& angle);
// One letter (blanks skipped) and then: 'd' degrees, 'r' radians, or 'v' a
// direction vector in the readVector2 form. Any other letter is consumed and
// leaves the angle unchanged. The angle changes only when the value was read;
// the stream state tells the caller.
std::istream& readAngle(std::istream& in, Angle& angle);

// The same forms as stream operators, so that containers of angles have a
// text form too.
std::ostream& operator<<(std::ostream& out, const Angle& angle);
std::istream& operator>>(std::istream& in, Angle& angle);

}  // namespace Math
}  // namespace Project
