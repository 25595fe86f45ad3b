#pragma once

// The 2-D value type of the whole game: positions, offsets, sizes,
// velocities, forces, scale factors and directions in world units.
// Plain exact double arithmetic: no tolerance anywhere, and no guard against
// a zero length or divisor (normalising (0, 0) gives not-a-number).

#include <istream>
#include <ostream>

namespace Project {
namespace Math {

class Angle;
class AngleDelta;
struct IntPoint;

class Vector2 {
public:
    constexpr Vector2() : xCoord(0.0), yCoord(0.0) {}
    constexpr Vector2(double x, double y) : xCoord(x), yCoord(y) {}
    // The unit vector (cos a, sin a) of a direction.
    explicit Vector2(const Angle& angle);
    explicit Vector2(const IntPoint& point);

    constexpr double x() const { return xCoord; }
    constexpr double y() const { return yCoord; }
    void setX(double x) { xCoord = x; }
    void setY(double y) { yCoord = y; }
    void set(double x, double y) {
        xCoord = x;
        yCoord = y;
    }
    void setZero();
    // Component 0 is x; any other index is y.
    double component(int i) const;
    void setComponent(int i, double value);

    bool isZero() const;
    bool operator==(const Vector2& v) const;
    bool operator!=(const Vector2& v) const;
    double length() const;
    double lengthSquared() const;
    double distanceTo(const Vector2& p) const;
    double distanceSquaredTo(const Vector2& p) const;
    double dot(const Vector2& v) const { return xCoord * v.xCoord + yCoord * v.yCoord; }

    // The arithmetic run for every vertex and body each frame is defined here,
    // so that it is inlined.
    Vector2 operator+(const Vector2& v) const { return Vector2(xCoord + v.xCoord, yCoord + v.yCoord); }
    Vector2 operator-(const Vector2& v) const { return Vector2(xCoord - v.xCoord, yCoord - v.yCoord); }
    Vector2 operator*(double s) const { return Vector2(xCoord * s, yCoord * s); }
    Vector2 operator/(double s) const;
    Vector2 componentProduct(const Vector2& v) const { return Vector2(xCoord * v.xCoord, yCoord * v.yCoord); }
    Vector2 componentQuotient(const Vector2& v) const;
    Vector2& operator+=(const Vector2& v) {
        xCoord += v.xCoord;
        yCoord += v.yCoord;
        return *this;
    }
    Vector2& operator-=(const Vector2& v) {
        xCoord -= v.xCoord;
        yCoord -= v.yCoord;
        return *this;
    }
    Vector2& operator*=(double s) {
        xCoord *= s;
        yCoord *= s;
        return *this;
    }
    Vector2& operator/=(double s);
    void multiplyComponents(const Vector2& v);
    void divideComponents(const Vector2& v);
    Vector2 negated() const { return Vector2(-xCoord, -yCoord); }
    // A copy with value added to x (axis 0) or y (axis 1); any other axis
    // leaves the copy unchanged.
    Vector2 addToAxis(int axis, double value) const;
    // A copy with x (axis 0) or y (axis 1) multiplied; any other axis
    // leaves the copy unchanged.
    Vector2 multiplyAxis(int axis, double value) const;

    Vector2 normalized() const;
    void normalize();
    Vector2 rotated90() const;       // (-y, x)
    Vector2 rotatedMinus90() const;  // (y, -x)
    // Counter-clockwise by a (x right, y up). An Angle converts implicitly.
    Vector2 rotated(const AngleDelta& a) const;
    Vector2 rotatedCounterClockwise(const AngleDelta& a) const;
    Vector2 rotatedClockwise(const AngleDelta& a) const;
    void rotate(const AngleDelta& a);
    // Mirrored about the vertical line x = c: (2c - x, y).
    Vector2 mirroredHorizontally(double c) const;
    // Mirrored about the horizontal line y = c: (x, 2c - y).
    Vector2 mirroredVertically(double c) const;
    // A velocity bounced off a surface of unit normal n (either facing):
    // this - 2(this . n) n. n is not normalised here.
    Vector2 reflected(const Vector2& n) const;

private:
    double xCoord;
    double yCoord;
};

// '(' x ',' y ')' with numbers that read back exactly, e.g. (3.5,-2).
std::ostream& writeVector2(std::ostream& out, const Vector2& v);
// A separator character, a number, a separator, a number, a separator, blanks
// skipped before each. The separators are not examined, so [1.5;-2] reads
// like (1.5,-2). v changes only when the whole form was read; the stream
// state tells the caller whether it was.
std::istream& readVector2(std::istream& in, Vector2& v);

// The same forms as stream operators, so that containers of vectors have a
// text form too.
std::ostream& operator<<(std::ostream& out, const Vector2& v);
std::istream& operator>>(std::istream& in, Vector2& v);

}  // namespace Math
}  // namespace Project
