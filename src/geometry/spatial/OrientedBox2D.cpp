/*
 * Holds a turned rectangle as a corner, a unit direction, and non-negative width and height, and
 * derives every vertex, bound and local coordinate from those four values. Size setters take
 * negative values by moving the corner back along its axis and storing the magnitude, and
 * mirroring, corner dragging, growing and the constructors all rely on this to keep the box
 * covering the same area. Circles are tested exactly in the box's own frame, and every other shape
 * goes to the convex polygon base. Each change runs between beginUpdate and endUpdate, and calls
 * that change nothing return before opening the bracket.
 */
#include "geometry/spatial/OrientedBox2D.h"

#include <cmath>

#include "geometry/spatial/Circle.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

namespace {

const std::uint32_t boxVertexCount = 4;
// The vertices a user edits: the corner and the far corner.
const std::uint32_t boxCornerCount = 2;

// The unit vector of a direction; +x for the zero vector, which has none.
Vector2 unitDirection(const Vector2& v) { return v.isZero() ? Vector2(1.0, 0.0) : v.normalized(); }

// Checks the type code first so dynamic_cast only runs for shapes reporting as circles.
const Circle* asCircle(const SpatialObject2D& shape) {
    if (shape.getType() != TypeCircle) return nullptr;
    return dynamic_cast<const Circle*>(&shape);
}

}  // namespace

OrientedBox2D::OrientedBox2D(double width, double height, const Vector2& corner, const Vector2& direction)
    : width(0.0), height(0.0), corner(corner), direction() {
    // With the zero direction the sizes' signs cannot move the corner.
    setBoxWidth(width);
    setBoxHeight(height);
    // Run after the sizes, because the sizes are set while the direction is still zero and so
    // leave the corner where it was given.
    setDirection(unitDirection(direction));
}

OrientedBox2D::OrientedBox2D(const Vector2& a, const Vector2& b, const Vector2& direction)
    : width(0.0), height(0.0), corner(a), direction(unitDirection(direction)) {
    // x and y are b's coordinates in the box's frame from a. With direction (1, 0), a (3, 3) and b
    // (1, 5): x = -2, y = 2, so the corner becomes (1, 3) with width and height 2.
    Vector2 q = b - a;
    Vector2 u = getSecondAxis();
    double x = q.dot(this->direction);
    double y = q.dot(u);
    if (x < 0.0 && y < 0.0) {
        corner = b;
    } else if (x < 0.0) {
        corner = a + this->direction * x;
    } else if (y < 0.0) {
        corner = a + u * y;
    }
    width = std::fabs(x);
    height = std::fabs(y);
}

OrientedBox2D::OrientedBox2D(const OrientedBox2D& other)
    : BaseConvexPolygon2D(other),
      BoundingObject2D(other),
      Rotatable(other),
      Math::OrientedBoxShape(other),
      width(other.width),
      height(other.height),
      corner(other.corner),
      direction(other.direction) {}

OrientedBox2D& OrientedBox2D::operator=(const OrientedBox2D& other) {
    if (this == &other) return *this;
    beginUpdate();
    width = other.width;
    height = other.height;
    corner = other.corner;
    direction = other.direction;
    endUpdate();
    return *this;
}

OrientedBox2D::~OrientedBox2D() { removeFromAllContainers(); }

double OrientedBox2D::getBoxWidth() const { return width; }

double OrientedBox2D::getBoxHeight() const { return height; }

void OrientedBox2D::setBoxWidth(double x) {
    if (x == width) return;
    beginUpdate();
    if (x < 0.0) {
        // With width 4 and x -1, the corner steps one unit against the direction and the width
        // becomes 1.
        corner += direction * x;
        width = -x;
    } else {
        width = x;
    }
    endUpdate();
}

void OrientedBox2D::setBoxHeight(double x) {
    if (x == height) return;
    beginUpdate();
    if (x < 0.0) {
        corner += getSecondAxis() * x;
        height = -x;
    } else {
        height = x;
    }
    endUpdate();
}

const Vector2& OrientedBox2D::getDirection() const { return direction; }

Vector2 OrientedBox2D::getRightAxis() const { return direction; }

void OrientedBox2D::setDirection(const Vector2& v) {
    // The zero vector is ignored, and an unchanged unit opens no bracket.
    if (v.isZero()) return;
    Vector2 unit = v.normalized();
    if (unit == direction) return;
    beginUpdate();
    direction = unit;
    endUpdate();
}

void OrientedBox2D::setUpDirection(const Vector2& up) { setDirection(up.rotatedMinus90()); }

Vector2 OrientedBox2D::getSecondAxis() const { return direction.rotated90(); }

void OrientedBox2D::setCorner(const Vector2& p) {
    if (p == corner) return;
    beginUpdate();
    corner = p;
    endUpdate();
}

// The corner, edge and centre formulas are all built from this one helper.
Vector2 OrientedBox2D::getCorner(bool alongWidth, bool alongHeight) const {
    Vector2 result = corner;
    if (alongWidth) result += direction * width;
    if (alongHeight) result += getSecondAxis() * height;
    return result;
}

double OrientedBox2D::toLocalX(const Vector2& p) const { return (p - corner).dot(direction); }

double OrientedBox2D::toLocalY(const Vector2& p) const { return (p - corner).dot(getSecondAxis()); }

// Each extreme is one corner, chosen by the signs of the direction.
double OrientedBox2D::getMinX() const { return getCorner(direction.x() < 0.0, direction.y() >= 0.0).x(); }

// Each extreme is the corner furthest against or along that world axis. With direction (0, 1) the
// second axis is (-1, 0), so min X is the corner plus h*u, at corner.x - h.
double OrientedBox2D::getMinY() const { return getCorner(direction.y() < 0.0, direction.x() < 0.0).y(); }

double OrientedBox2D::getMaxX() const { return getCorner(direction.x() >= 0.0, direction.y() < 0.0).x(); }

double OrientedBox2D::getMaxY() const { return getCorner(direction.y() >= 0.0, direction.x() >= 0.0).y(); }

Vector2 OrientedBox2D::getCenter() const {
    return corner + (direction * width + getSecondAxis() * height) * 0.5;
}

Vector2 OrientedBox2D::getPosition() const { return corner; }

void OrientedBox2D::translate(const Vector2& offset) {
    if (offset.isZero()) return;
    beginUpdate();
    corner += offset;
    endUpdate();
}

double OrientedBox2D::getArea() const { return width * height; }

void OrientedBox2D::mirrorX(double a) {
    beginUpdate();
    corner = Vector2(2.0 * a - corner.x(), corner.y());
    // Negating the x of a unit vector keeps its length, so no renormalising is needed.
    direction = Vector2(-direction.x(), direction.y());
    // The mirror image of the second axis is the negated new one: the corner
    // steps to the other end of the height.
    setBoxHeight(-height);
    endUpdate();
}

void OrientedBox2D::mirrorY(double a) {
    beginUpdate();
    Vector2 u = getSecondAxis();
    corner = Vector2(corner.x(), 2.0 * a - corner.y());
    // Setting the up direction to the mirrored second axis turns the right axis into the negated
    // mirror of the old one.
    setUpDirection(Vector2(u.x(), -u.y()));
    // The new direction is the negated mirror image of the old one: the
    // corner steps to the other end of the width.
    setBoxWidth(-width);
    endUpdate();
}

bool OrientedBox2D::intersects(const SpatialObject2D& other) const {
    switch (other.getType()) {
        case TypeVertex:
            // A vertex answers for itself, so the point test is the vertex's own.
            return other.intersects(*this);
        default:
            if (asCircle(other)) return getRelation(other) != RelationApart;
            return BaseConvexPolygon2D::intersects(other);
    }
}

bool OrientedBox2D::contains(const SpatialObject2D& other) const {
    if (asCircle(other)) return getRelation(other) == RelationContains;
    return BaseConvexPolygon2D::contains(other);
}

bool OrientedBox2D::containsPoint(const Vector2& p) const {
    double x = toLocalX(p);
    double y = toLocalY(p);
    return 0.0 <= x && x <= width && 0.0 <= y && y <= height;
}

SpatialObjectRelation OrientedBox2D::getRelation(const SpatialObject2D& other) const {
    const Circle* circle = asCircle(other);
    if (!circle) return BaseConvexPolygon2D::getRelation(other);
    double r = circle->getRadius();
    double x = toLocalX(circle->getCenter());
    double y = toLocalY(circle->getCenter());
    // Contained only when the whole disc fits, which needs the centre at least r from every side.
    if (r <= x && x <= width - r && r <= y && y <= height - r) return RelationContains;
    // The box's point nearest to the centre, in the box's frame.
    double dx = x - std::fmin(std::fmax(x, 0.0), width);
    double dy = y - std::fmin(std::fmax(y, 0.0), height);
    return dx * dx + dy * dy <= circle->getRadiusSquared() ? RelationIntersects : RelationApart;
}

std::unique_ptr<SpatialObject2D> OrientedBox2D::clone() const {
    return std::unique_ptr<SpatialObject2D>(new OrientedBox2D(*this));
}

SpatialType OrientedBox2D::getType() const { return TypeOrientedBox; }

bool OrientedBox2D::isClockwise() const { return true; }

std::uint32_t OrientedBox2D::traversalVertexCount() const { return boxVertexCount; }

// Listed clockwise from the corner, first up the second axis; any index from 3 upward gives the
// last corner.
Vector2 OrientedBox2D::traversalVertex(std::uint32_t i) const {
    switch (i) {
        case 0:
            return corner;
        case 1:
            return getCorner(false, true);
        case 2:
            return getCorner(true, true);
        default:
            return getCorner(true, false);
    }
}

std::uint32_t OrientedBox2D::editableVertexCount() const { return boxCornerCount; }

Vector2 OrientedBox2D::editableVertex(std::uint32_t i) const {
    if (i == 0) return corner;
    if (i == 1) return getCorner(true, true);
    return Vector2();
}

std::uint32_t OrientedBox2D::editableEdgeCount() const { return boxCornerCount; }

void OrientedBox2D::moveVertex(std::uint32_t i, const Vector2& offset) {
    // Indices other than the corner and the far corner are ignored.
    if (offset.isZero() || i >= boxCornerCount) return;
    double dx = offset.dot(direction);
    double dy = offset.dot(getSecondAxis());
    beginUpdate();
    if (i == 0) {
        // The corner moves by the full offset, and the sizes shrink by its two components in the
        // box's frame, so the far corner keeps its place.
        corner += offset;
        // If dx exceeds the width, the size turns negative and setBoxWidth flips it: width 4 and
        // dx 5 give width 1 with the corner one unit further back.
        setBoxWidth(width - dx);
        setBoxHeight(height - dy);
    } else {
        setBoxWidth(width + dx);
        setBoxHeight(height + dy);
    }
    endUpdate();
}

void OrientedBox2D::setToPoint(const Vector2& p) {
    beginUpdate();
    corner = p;
    width = 0.0;
    height = 0.0;
    endUpdate();
}

void OrientedBox2D::includePoint(const Vector2& p) {
    if (containsPoint(p)) return;
    beginUpdate();
    double x = toLocalX(p);
    // Each axis is widened on its own side: width 4 and x -2 move the corner back 2 along the
    // direction and give width 6.
    if (x < 0.0) {
        corner += direction * x;
        width -= x;
    } else if (width < x) {
        width = x;
    }
    double y = toLocalY(p);
    if (y < 0.0) {
        corner += getSecondAxis() * y;
        height -= y;
    } else if (height < y) {
        height = y;
    }
    endUpdate();
}

void OrientedBox2D::grow(double amount) {
    beginUpdate();
    // Half the amount is taken off along each axis: width 4, height 2 and amount 2 give the corner
    // shifted by -(d + u), width 6 and height 4, with the centre unchanged.
    corner -= (direction + getSecondAxis()) * (amount / 2.0);
    // Shrinking past zero flips the box over about the same centre.
    setBoxWidth(width + amount);
    setBoxHeight(height + amount);
    endUpdate();
}

Vector2 OrientedBox2D::getPivot() const { return corner; }

// setDirection normalises the rotated vector, and the corner stays, so the box turns about it.
void OrientedBox2D::rotate(const Math::AngleDelta& a) { setDirection(direction.rotated(a)); }

void OrientedBox2D::rotate90Clockwise() { turnExactly(direction.rotatedMinus90()); }

void OrientedBox2D::rotate90() { turnExactly(direction.rotated90()); }

void OrientedBox2D::rotate180() { turnExactly(direction.negated()); }

// Unlike setDirection, the vector is stored as given without being normalised.
void OrientedBox2D::turnExactly(const Vector2& unit) {
    // A quarter or half turn of a unit vector is exact and still of unit
    // length; normalising again could only blur it.
    if (unit == direction) return;
    beginUpdate();
    direction = unit;
    endUpdate();
}

}  // namespace Spatial
}  // namespace Project
