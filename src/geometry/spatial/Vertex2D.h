#pragma once

#include "geometry/spatial/PerimeterParameterizable.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

// A single point treated as a shape (type code 0): map objects placed at a
// point, the camera's position shape, any point a spatial index must hold.
//
// A vertex has no area and no inside: it contains nothing, not even its own
// point, and the other shape decides whether the two touch. Its outline is the
// point itself, so its distance to a shape through that point is 0 although
// the two do not intersect. A ray never hits it.
class Vertex2D : public SpatialObject2D, public PerimeterParameterizable {
public:
    explicit Vertex2D(const Math::Vector2& point);
    Vertex2D(const Vertex2D& other);
    // Takes the other's point inside an update bracket.
    Vertex2D& operator=(const Vertex2D& other);
    ~Vertex2D() override;

    const Math::Vector2& getPoint() const;
    // Nothing when unchanged.
    void setPoint(const Math::Vector2& point);

    double getMinX() const override;
    double getMinY() const override;
    double getMaxX() const override;
    double getMaxY() const override;
    Math::Vector2 getCenter() const override;
    void translate(const Math::Vector2& offset) override;
    // Both go to setPoint.
    void setCenter(const Math::Vector2& point) override;
    void setPosition(const Math::Vector2& point) override;
    void mirrorX(double a) override;
    void mirrorY(double a) override;
    // Whether the other shape contains the point.
    bool intersects(const SpatialObject2D& other) const override;
    // Always false.
    bool contains(const SpatialObject2D& other) const override;
    bool containsPoint(const Math::Vector2& point) const override;
    // 2 when the other shape contains the point, else 0; never 1.
    SpatialObjectRelation getRelation(const SpatialObject2D& other) const override;
    // The point, wherever p is.
    Math::Vector2 closestBoundaryPoint(const Math::Vector2& p) const override;
    // From the point to the other shape's surface (0 inside it).
    double squaredDistanceFrom(const SpatialObject2D& other) const override;
    std::unique_ptr<SpatialObject2D> clone() const override;
    // The LineSegment2D from the point to point + motion.
    std::unique_ptr<SpatialObject2D> sweep(const Math::Vector2& motion) const override;
    SpatialType getType() const override;

    // The point, for every t.
    Math::Vector2 pointAtPerimeter(double t) const override;

private:
    Math::Vector2 point;
};

}  // namespace Spatial
}  // namespace Project
