/*
 * Implements the circle shape with its centre, radius and cached radius squared, which every
 * setter rewrites inside a beginUpdate/endUpdate bracket. Circle-to-circle questions are answered
 * from centre distances. Other pairings go to the other shape or to the SpatialObject2D defaults.
 * As a bounding object, only the radius grows and the centre stays put.
 */
#include "geometry/spatial/Circle.h"

#include <cmath>

#include "foundation/math/Angle.h"
#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/OrientedBox2D.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

namespace {

// Returns null both for a shape of another type and for a circle-typed shape that is not this
// class, so callers fall back to the generic path.
const Circle* asCircle(const SpatialObject2D& shape) {
    if (shape.getType() != TypeCircle) return nullptr;
    return dynamic_cast<const Circle*>(&shape);
}

}  // namespace

// The radius starts at 0 so that setRadius's early return cannot skip the setup. For example,
// Circle(c, -3) stores radius 3 and radius squared 9, and Circle(c, 0) keeps both at 0.
Circle::Circle(const Vector2& centre, double radius) : centre(centre), radius(0.0), radiusSquared(0.0) {
    setRadius(radius);
}

Circle::Circle(const Circle& other)
    : SpatialObject2D(other),
      BoundingObject2D(other),
      PerimeterParameterizable(other),
      Math::CircleShape(other),
      centre(other.centre),
      radius(other.radius),
      radiusSquared(other.radiusSquared) {}

Circle& Circle::operator=(const Circle& other) {
    if (this == &other) return *this;
    beginUpdate();
    centre = other.centre;
    radius = other.radius;
    radiusSquared = other.radiusSquared;
    endUpdate();
    return *this;
}

Circle::~Circle() { removeFromAllContainers(); }

double Circle::getRadius() const { return radius; }

double Circle::getRadiusSquared() const { return radiusSquared; }

double Circle::getDiameter() const { return 2.0 * radius; }

void Circle::setRadius(double r) {
    if (r == radius) return;
    beginUpdate();
    // The comparison above uses the raw r, so a negative r different from the radius still ends up
    // stored as its magnitude.
    radius = std::fabs(r);
    radiusSquared = radius * radius;
    endUpdate();
}

void Circle::setCenter(const Vector2& point) {
    if (point == centre) return;
    beginUpdate();
    centre = point;
    endUpdate();
}

void Circle::setPosition(const Vector2& point) { setCenter(point); }

double Circle::getMinX() const { return centre.x() - radius; }

double Circle::getMinY() const { return centre.y() - radius; }

double Circle::getMaxX() const { return centre.x() + radius; }

double Circle::getMaxY() const { return centre.y() + radius; }

Vector2 Circle::getCenter() const { return centre; }

void Circle::translate(const Vector2& offset) {
    if (offset.isZero()) return;
    beginUpdate();
    centre += offset;
    endUpdate();
}

double Circle::getArea() const { return radius * radius * Math::PI; }

void Circle::mirrorX(double a) { setCenter(centre.mirroredHorizontally(a)); }

void Circle::mirrorY(double a) { setCenter(centre.mirroredVertically(a)); }

bool Circle::intersects(const SpatialObject2D& other) const {
    switch (other.getType()) {
        case TypeCircle:
            // A circle-typed shape that is not a Circle breaks out to the base test.
            if (!asCircle(other)) break;
            return getRelation(other) != RelationApart;
        case TypeAlignedBox: {
            // The box's point nearest to the centre.
            double x = std::fmin(std::fmax(centre.x(), other.getMinX()), other.getMaxX());
            double y = std::fmin(std::fmax(centre.y(), other.getMinY()), other.getMaxY());
            // The circle meets the box exactly when the clamped point is within the radius. For
            // example, centre (5,0) with radius 2 and a box over [0,4]x[-1,1] gives the point
            // (4,0) at distance 1, so they intersect. A centre inside the box clamps to itself.
            return containsPoint(Vector2(x, y));
        }
        case TypeVertex:
        case TypeLineSegment:
        case TypeOrientedBox:
        case TypeTriangle:
        case TypePolygon:
            // The test is handed to the other shape with this circle as its argument.
            return other.intersects(*this);
        default:
            break;
    }
    return SpatialObject2D::intersects(other);
}

bool Circle::contains(const SpatialObject2D& other) const {
    if (asCircle(other)) return getRelation(other) == RelationContains;
    return SpatialObject2D::contains(other);
}

bool Circle::containsPoint(const Vector2& p) const { return centre.distanceSquaredTo(p) <= radiusSquared; }

SpatialObjectRelation Circle::getRelation(const SpatialObject2D& other) const {
    const Circle* circle = asCircle(other);
    if (!circle) return SpatialObject2D::getRelation(other);
    double d = centre.distanceTo(circle->centre);
    // For example, radius 5 against a circle of radius 3 whose centre is 2 away gives 5 >= 5,
    // which is contains, so touching from inside counts. At distance 9 the radius sum 8 falls
    // short, which gives apart.
    if (radius >= d + circle->radius) return RelationContains;
    return radius + circle->radius >= d ? RelationIntersects : RelationApart;
}

Vector2 Circle::closestBoundaryPoint(const Vector2& p) const {
    Vector2 away = p - centre;
    if (away.isZero()) return centre + Vector2(radius, 0.0);
    return centre + away.normalized() * radius;
}

double Circle::squaredDistanceFrom(const SpatialObject2D& other) const {
    // For example, a surface 7 from the centre of a radius 2 circle gives a gap of 5 and a result
    // of 25.
    double gap = other.distanceToPoint(centre, true) - radius;
    return gap * gap;
}

Math::RayHit2D Circle::castRayOutside(const Math::Ray2D& ray) const {
    const Vector2& v = ray.getDirection();
    double length = v.length();
    if (length == 0.0) return Math::RayHit2D();
    Vector2 w = centre - ray.getOrigin();
    // Distance along the ray to the foot of the perpendicular from the centre.
    double p = w.dot(v) / length;
    // A perpendicular foot behind the origin is treated as a miss, even when the origin is inside.
    if (p < 0.0) return Math::RayHit2D();
    double missSquared = w.lengthSquared() - p * p;
    if (radiusSquared < missSquared) return Math::RayHit2D();
    double h = std::sqrt(radiusSquared - missSquared);
    // h is half the chord in world units, and dividing by length turns distances into ray
    // parameters. For example, origin (0,0), direction (2,0), centre (5,0) and radius 1 give p 5,
    // h 1 and t 2, which is the point (4,0).
    double t = (p - h) / length;
    if (!ray.isParameterInRange(t)) {
        // When the near crossing falls outside the ray's range, the far crossing is tried instead.
        t = (p + h) / length;
        if (!ray.isParameterInRange(t)) return Math::RayHit2D();
    }
    Vector2 point = ray.pointAt(t);
    Vector2 outward = point - centre;
    // A circle of radius 0 has no outward direction: face the ray head on.
    Vector2 normal = outward.isZero() ? v.negated().normalized() : ray.facingDirection(outward);
    return Math::RayHit2D(t, point, normal);
}

std::unique_ptr<SpatialObject2D> Circle::clone() const {
    return std::unique_ptr<SpatialObject2D>(new Circle(*this));
}

std::unique_ptr<SpatialObject2D> Circle::sweep(const Vector2& motion) const {
    std::unique_ptr<CompositeObject2D> result(new CompositeObject2D());
    result->addMember(*this);
    if (motion.isZero()) return result;
    result->addMember(Circle(centre + motion, radius));
    // The band between the two circles: from the right-hand side of the
    // motion across the full diameter.
    Vector2 side = motion.rotatedMinus90().normalized();
    // For example, a motion of (4,0) and a radius of 1 give a box 4 long and 2 high, anchored one
    // unit along the rotated side direction from the centre.
    result->addMember(OrientedBox2D(motion.length(), 2.0 * radius, centre + side * radius, motion));
    return result;
}

SpatialType Circle::getType() const { return TypeCircle; }

void Circle::setToPoint(const Vector2& p) {
    // Both setters run inside one outer bracket.
    beginUpdate();
    setCenter(p);
    setRadius(0.0);
    endUpdate();
}

void Circle::setToBoundsOf(const SpatialObject2D& shape) {
    beginUpdate();
    // The circle is centred on the shape's centre, so a shape's points lie around the fixed centre
    // rather than off to one side.
    setToPoint(shape.getCenter());
    includeBounds(shape);
    endUpdate();
}

void Circle::includePoint(const Vector2& p) {
    double d2 = centre.distanceSquaredTo(p);
    // For example, a circle at the origin with radius 1 and the point (3,4) give a squared
    // distance of 25 > 1, so the radius becomes 5. Points already inside change nothing.
    if (d2 > radiusSquared) setRadius(std::sqrt(d2));
}

void Circle::includeBounds(const SpatialObject2D& shape) {
    const Circle* circle = asCircle(shape);
    if (!circle) {
        BoundingObject2D::includeBounds(shape);
        return;
    }
    // The farthest point of the other circle from this centre lies at the centre distance plus its
    // radius.
    double reach = centre.distanceTo(circle->centre) + circle->radius;
    if (radius < reach) setRadius(reach);
}

// For example, grow(4) on radius 1 gives radius 3.
void Circle::grow(double amount) { setRadius(radius + amount / 2.0); }

Vector2 Circle::pointAtPerimeter(double t) const {
    // For example, t = 0.25 gives theta pi/2, which is the point straight above the centre. Whole
    // units of t land on the same point.
    double theta = Math::wrapPositive(t * Math::TWO_PI, Math::TWO_PI);
    return centre + Vector2(std::cos(theta), std::sin(theta)) * radius;
}

}  // namespace Spatial
}  // namespace Project
