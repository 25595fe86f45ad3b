#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Set.h"
#include "foundation/math/AxisBoundedShape.h"
#include "foundation/math/Ray2D.h"
#include "foundation/math/RayHit2D.h"
#include "foundation/math/Vector2.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

class SpatialContainer2D;

// Answers of getRelation.
enum SpatialObjectRelation : int {
    RelationApart = 0,
    RelationContains = 1,    // this shape contains the other
    RelationIntersects = 2,  // they share a point without containment
};

// The abstract base of every 2-D shape (x right, y up, world units).
//
// It fixes the common geometric interface and the change protocol through
// which the spatial containers holding a shape learn of its changes: every
// operation that changes a shape's geometry runs inside beginUpdate /
// endUpdate. Brackets nest; the containers hear objectWillChange once before
// the first change of the outermost bracket (while the shape still has its old
// bounds) and objectChanged once after its end.
//
// Copying a shape copies its geometry only: a copy is in no container, has no
// owner and no open bracket. Every concrete shape calls removeFromAllContainers
// first thing in its destructor, while it is still whole.
//
// Axis arguments: 0 means x, any other value y.
//
// The bounds operations also serve the random-point helpers of the math
// layer, which know shapes only as bounded things.
class SpatialObject2D : public Math::AxisBoundedShape {
public:
    SpatialObject2D();
    SpatialObject2D(const SpatialObject2D& other);
    // Keeps this shape's containers, self reference, bracket and owner.
    SpatialObject2D& operator=(const SpatialObject2D& other);
    virtual ~SpatialObject2D();

    // --- Bounds and placement ---
    double getMinX() const override = 0;
    double getMinY() const override = 0;
    virtual double getMin(int axis) const;
    virtual double getMaxX() const = 0;
    virtual double getMaxY() const = 0;
    virtual double getMax(int axis) const;
    double getWidth() const override;
    double getHeight() const override;
    virtual double getExtent(int axis) const;
    virtual Math::Vector2 getCenter() const = 0;
    // The point a shape is placed by; the centre unless a shape says otherwise.
    virtual Math::Vector2 getPosition() const;
    virtual void translate(const Math::Vector2& offset) = 0;
    virtual void setCenter(const Math::Vector2& point);
    virtual void setPosition(const Math::Vector2& point);
    virtual double getArea() const;
    // Mirror about the vertical line x = a, resp. the horizontal line y = a.
    virtual void mirrorX(double a);
    virtual void mirrorY(double a);

    // --- Geometric questions (all comparisons exact) ---
    // True when the shapes share a point. The base hands the question to the
    // other shape; every concrete shape answers the kinds it knows, and hands
    // the rest to the base (which ends a question that comes back).
    virtual bool intersects(const SpatialObject2D& other) const;
    // True when the other shape lies wholly inside this one.
    virtual bool contains(const SpatialObject2D& other) const;
    virtual bool containsPoint(const Math::Vector2& point) const = 0;
    virtual SpatialObjectRelation getRelation(const SpatialObject2D& other) const;
    // toSurface false: to the centre; true: to the shape (0 inside it).
    virtual double distanceToPoint(const Math::Vector2& point, bool toSurface) const;
    virtual double squaredDistanceToPoint(const Math::Vector2& point, bool toSurface) const;
    // The point itself when inside, else the nearest outline point.
    virtual Math::Vector2 closestPoint(const Math::Vector2& point) const;
    virtual Math::Vector2 closestBoundaryPoint(const Math::Vector2& point) const = 0;
    // toSurface false: between the centres; true: 0 for intersecting shapes,
    // else between the outlines.
    virtual double distanceTo(const SpatialObject2D& other, bool toSurface) const;
    virtual double squaredDistanceTo(const SpatialObject2D& other, bool toSurface) const;
    // The squared distance between the two outlines. A double dispatch: the
    // base hands the question to the other shape; a concrete shape that does
    // not measure the other's kind hands it to the base, which answers a
    // question coming back for the same pair from the outlines.
    virtual double squaredDistanceFrom(const SpatialObject2D& other) const;
    // A ray that has a minimum parameter and starts inside the shape hits at
    // that parameter with a zero normal; any other ray is castRayOutside.
    virtual Math::RayHit2D castRay(const Math::Ray2D& ray) const;

    // --- Copies and kinds ---
    virtual std::unique_ptr<SpatialObject2D> clone() const = 0;
    // A new shape covering the area passed over when moving by motion.
    virtual std::unique_ptr<SpatialObject2D> sweep(const Math::Vector2& motion) const = 0;
    virtual SpatialType getType() const = 0;
    // The first crossing of the outline within the ray's parameter range, for
    // a ray taken to start outside; the normal faces against the ray. The base
    // answers a miss.
    virtual Math::RayHit2D castRayOutside(const Math::Ray2D& ray) const;

    // --- Change protocol ---
    void beginUpdate();
    // Must pair with beginUpdate.
    void endUpdate();
    bool isUpdating() const;
    // Called by a tracking container when it adds the shape; self is what the
    // shape hands back to its containers after a change.
    void registerContainer(SpatialContainer2D* container, const std::weak_ptr<SpatialObject2D>& self);
    // Called by a container that lets the shape go.
    void unregisterContainer(SpatialContainer2D* container);
    void removeFromAllContainers();

    // The object the shape belongs to (the collision layer sets it); only stored.
    void setOwner(void* newOwner);
    void* getOwner() const;

private:
    // Used when both shapes of a question leave it to the other: the squared
    // distance between the outlines, and whether the shapes share a point.
    double squaredDistanceBetweenOutlines(const SpatialObject2D& other) const;
    bool outlinesMeet(const SpatialObject2D& other) const;

    Container::Set<SpatialContainer2D*> containers;  // not owned
    std::weak_ptr<SpatialObject2D> selfReference;
    std::uint32_t updateDepth;  // open brackets; 0 when none
    void* owner;
};

}  // namespace Spatial
}  // namespace Project
