#pragma once

#include <memory>

#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

// A proxy shape (type code 10): it owns one held shape and answers almost
// every geometric question by asking it. The camera derives from it, so that
// its view is a shape that can be tested against the world like any other.
//
// Not forwarded: the area (0), mirroring (nothing) and castRayOutside (a
// miss; castRay itself is forwarded). A clone is a copy of the held shape, not
// an inheritor. Other shapes see through an inheritor: they test the held
// shape in its place.
//
// Moves and replacements of the held shape run in an update bracket of the
// inheritor, so that containers holding the inheritor itself re-file it.
class SpatialObjectInheritor : public SpatialObject2D {
public:
    // Holds a copy of the shape.
    explicit SpatialObjectInheritor(const SpatialObject2D& shape);
    SpatialObjectInheritor(const SpatialObjectInheritor& other);
    // Holds a copy of the other's held shape.
    SpatialObjectInheritor& operator=(const SpatialObjectInheritor& other);
    ~SpatialObjectInheritor() override;

    // Replaces the held shape by a copy of the other's.
    void copyHeldShapeFrom(const SpatialObjectInheritor& other);
    // Takes ownership of the shape as the new held shape; null is ignored.
    void setHeldShape(std::unique_ptr<SpatialObject2D> shape);
    const SpatialObject2D& getHeldShape() const;
    SpatialObject2D& getHeldShape();

    double getMinX() const override;
    double getMinY() const override;
    double getMaxX() const override;
    double getMaxY() const override;
    double getWidth() const override;
    double getHeight() const override;
    Math::Vector2 getCenter() const override;
    Math::Vector2 getPosition() const override;
    void translate(const Math::Vector2& offset) override;
    void setCenter(const Math::Vector2& point) override;
    void setPosition(const Math::Vector2& point) override;
    bool intersects(const SpatialObject2D& other) const override;
    bool contains(const SpatialObject2D& other) const override;
    bool containsPoint(const Math::Vector2& point) const override;
    SpatialObjectRelation getRelation(const SpatialObject2D& other) const override;
    Math::Vector2 closestBoundaryPoint(const Math::Vector2& point) const override;
    // The held shape's distance: handing the question back to the other shape
    // would have it handed back here for ever.
    double squaredDistanceFrom(const SpatialObject2D& other) const override;
    Math::RayHit2D castRay(const Math::Ray2D& ray) const override;
    // A copy of the held shape.
    std::unique_ptr<SpatialObject2D> clone() const override;
    std::unique_ptr<SpatialObject2D> sweep(const Math::Vector2& motion) const override;
    SpatialType getType() const override;

private:
    std::unique_ptr<SpatialObject2D> heldShape;  // never null
};

}  // namespace Spatial
}  // namespace Project
