/*
 * Implements the heavier Vector2 operations: construction from an angle or an integer point,
 * component access, length and distance, division, per-axis changes, normalising, rotation,
 * mirroring and reflection, and text output and input. The comparisons are exact, and the in-place
 * operations reuse their copying counterparts, so each pair gives identical results.
 */
#include "foundation/math/Vector2.h"

#include <cmath>

#include "foundation/math/Angle.h"
#include "foundation/math/IntPoint.h"
#include "foundation/math/NumberText.h"
#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Math {

// The unit vector pointing in the direction of the angle.
Vector2::Vector2(const Angle& angle) : xCoord(angle.cos()), yCoord(angle.sin()) {}

Vector2::Vector2(const IntPoint& point)
    : xCoord(static_cast<double>(point.x)), yCoord(static_cast<double>(point.y))
{
}

void Vector2::setZero()
{
    set(0.0, 0.0);
}

double Vector2::component(int i) const
{
    // Any index other than 0 selects y.
    return i == 0 ? xCoord : yCoord;
}

void Vector2::setComponent(int i, double value)
{
    // Any index other than 0 writes y.
    if (i == 0)
        xCoord = value;
    else
        yCoord = value;
}

bool Vector2::isZero() const
{
    // The comparison is exact, and -0.0 also counts as zero.
    return xCoord == 0.0 && yCoord == 0.0;
}

bool Vector2::operator==(const Vector2& v) const
{
    return xCoord == v.xCoord && yCoord == v.yCoord;
}

bool Vector2::operator!=(const Vector2& v) const
{
    return !(*this == v);
}

double Vector2::length() const
{
    return std::sqrt(lengthSquared());
}

double Vector2::lengthSquared() const
{
    return xCoord * xCoord + yCoord * yCoord;
}

double Vector2::distanceTo(const Vector2& p) const
{
    return (*this - p).length();
}

double Vector2::distanceSquaredTo(const Vector2& p) const
{
    return (*this - p).lengthSquared();
}

Vector2 Vector2::operator/(double s) const
{
    return Vector2(xCoord / s, yCoord / s);
}

Vector2 Vector2::componentQuotient(const Vector2& v) const
{
    // A zero component of v gives an infinite or not-a-number component; there is no guard.
    return Vector2(xCoord / v.xCoord, yCoord / v.yCoord);
}

Vector2& Vector2::operator/=(double s)
{
    xCoord /= s;
    yCoord /= s;
    return *this;
}

void Vector2::multiplyComponents(const Vector2& v)
{
    xCoord *= v.xCoord;
    yCoord *= v.yCoord;
}

void Vector2::divideComponents(const Vector2& v)
{
    xCoord /= v.xCoord;
    yCoord /= v.yCoord;
}

Vector2 Vector2::addToAxis(int axis, double value) const
{
    if (axis == 0)
        return Vector2(xCoord + value, yCoord);
    if (axis == 1)
        return Vector2(xCoord, yCoord + value);
    // An axis other than 0 or 1 returns the vector unchanged; multiplyAxis does the same.
    return *this;
}

Vector2 Vector2::multiplyAxis(int axis, double value) const
{
    if (axis == 0)
        return Vector2(xCoord * value, yCoord);
    if (axis == 1)
        return Vector2(xCoord, yCoord * value);
    return *this;
}

Vector2 Vector2::normalized() const
{
    double len = length();
    // The zero vector gives length 0 and so not-a-number components.
    return Vector2(xCoord / len, yCoord / len);
}

void Vector2::normalize()
{
    *this = normalized();
}

Vector2 Vector2::rotated90() const
{
    // Turns counterclockwise: (1, 0) becomes (0, 1).
    return Vector2(-yCoord, xCoord);
}

Vector2 Vector2::rotatedMinus90() const
{
    // Turns clockwise: (1, 0) becomes (0, -1).
    return Vector2(yCoord, -xCoord);
}

Vector2 Vector2::rotated(const AngleDelta& a) const
{
    double s = a.sin();
    double c = a.cos();
    // The standard rotation by a: at 90°, s = 1 and c = 0 turn (1, 0) into (0, 1).
    return Vector2(xCoord * c - yCoord * s, xCoord * s + yCoord * c);
}

Vector2 Vector2::rotatedCounterClockwise(const AngleDelta& a) const
{
    return rotated(a);
}

Vector2 Vector2::rotatedClockwise(const AngleDelta& a) const
{
    // A clockwise turn is a counterclockwise turn by the negated angle.
    return rotated(a.negated());
}

void Vector2::rotate(const AngleDelta& a)
{
    *this = rotated(a);
}

Vector2 Vector2::mirroredHorizontally(double c) const
{
    // Mirrors across the vertical line x = c: with c = 2, x = 5 becomes -1.
    return Vector2(2.0 * c - xCoord, yCoord);
}

Vector2 Vector2::mirroredVertically(double c) const
{
    return Vector2(xCoord, 2.0 * c - yCoord);
}

Vector2 Vector2::reflected(const Vector2& n) const
{
    // Reflects across the line perpendicular to n when n has unit length. Example: n = (0, 1), v =
    // (3, -4) gives dot -4 and v + (0, 8) = (3, 4).
    return *this + n * (-2.0 * dot(n));
}

std::ostream& writeVector2(std::ostream& out, const Vector2& v)
{
    out << '(';
    // Written as "(x,y)", each coordinate in round-trip form so that readVector2 can restore it.
    writeRoundTripDouble(out, v.x());
    out << ',';
    writeRoundTripDouble(out, v.y());
    return out << ')';
}

std::istream& readVector2(std::istream& in, Vector2& v)
{
    char separator = 0;
    double x = 0.0;
    double y = 0.0;
    // separator receives the three separator reads and its value is not otherwise used.
    Misc::readChar(in, separator);
    Misc::readDouble(in, x);
    Misc::readChar(in, separator);
    Misc::readDouble(in, y);
    Misc::readChar(in, separator);
    // v is changed only when the stream is still good after all five reads, so a failed read
    // leaves it untouched.
    if (in)
        v.set(x, y);
    return in;
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) { return writeVector2(out, v); }

std::istream& operator>>(std::istream& in, Vector2& v) { return readVector2(in, v); }

}  // namespace Math
}  // namespace Project
