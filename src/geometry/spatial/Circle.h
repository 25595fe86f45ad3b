#pragma once

#include "foundation/math/CircleShape.h"
#include "geometry/spatial/BoundingObject2D.h"
#include "geometry/spatial/PerimeterParameterizable.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

// The circular shape (type code 2): explosions, ignition ranges, probes,
// bounding circles of shape lists, physics circles. As a bounding object it
// grows about a fixed centre.
//
// The radius is never negative, and the radius squared (which the containment
// tests compare squared distances with) is kept in step with it. The outline
// counts as inside. All comparisons are exact.
//
// The closest outline point to the centre itself, and the sweep of a zero
// motion, have no direction to take: the first is the point right of the
// centre, the second a composite of the circle alone.
class Circle : public SpatialObject2D,
               public BoundingObject2D,
               public PerimeterParameterizable,
               public Math::CircleShape {
public:
    Circle(const Math::Vector2& centre, double radius);
    Circle(const Circle& other);
    // Takes the other's centre and radius inside an update bracket.
    Circle& operator=(const Circle& other);
    ~Circle() override;

    double getRadius() const;
    double getRadiusSquared() const override;
    double getDiameter() const;
    // Stores the magnitude; nothing when r equals the radius.
    void setRadius(double r);
    // Nothing when unchanged. setPosition comes here too.
    void setCenter(const Math::Vector2& point) override;
    void setPosition(const Math::Vector2& point) override;

    double getMinX() const override;
    double getMinY() const override;
    double getMaxX() const override;
    double getMaxY() const override;
    Math::Vector2 getCenter() const override;
    void translate(const Math::Vector2& offset) override;
    double getArea() const override;
    void mirrorX(double a) override;
    void mirrorY(double a) override;
    bool intersects(const SpatialObject2D& other) const override;
    bool contains(const SpatialObject2D& other) const override;
    bool containsPoint(const Math::Vector2& p) const override;
    // Against a circle: 1 when this one holds it (touching inside allowed),
    // 2 when they touch or overlap, else 0.
    SpatialObjectRelation getRelation(const SpatialObject2D& other) const override;
    Math::Vector2 closestBoundaryPoint(const Math::Vector2& p) const override;
    // The distance from the other shape's surface to the centre, less the
    // radius, squared.
    double squaredDistanceFrom(const SpatialObject2D& other) const override;
    // The near crossing of the outline, else the far one; a ray whose origin
    // lies inside with the centre behind it misses (castRay catches a ray
    // whose minimum-parameter point lies inside).
    Math::RayHit2D castRayOutside(const Math::Ray2D& ray) const override;
    std::unique_ptr<SpatialObject2D> clone() const override;
    // A composite of the circle, the moved circle and the band between them.
    std::unique_ptr<SpatialObject2D> sweep(const Math::Vector2& motion) const override;
    SpatialType getType() const override;

    // The centre and radius 0.
    void setToPoint(const Math::Vector2& p) override;
    // A point-sized circle at the shape's centre (not its position), grown to
    // take its bounds in.
    void setToBoundsOf(const SpatialObject2D& shape) override;
    // The radius grows to reach the point; the centre never moves.
    void includePoint(const Math::Vector2& p) override;
    void includeBounds(const SpatialObject2D& shape) override;
    // The radius grows by amount / 2.
    void grow(double amount) override;

    // t = 0 is the point right of the centre; increasing t runs
    // counter-clockwise, once round per unit.
    Math::Vector2 pointAtPerimeter(double t) const override;

private:
    Math::Vector2 centre;
    double radius;
    double radiusSquared;
};

}  // namespace Spatial
}  // namespace Project
