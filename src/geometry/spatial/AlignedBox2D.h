#pragma once

#include <cstdint>

#include "geometry/spatial/BaseConvexPolygon2D.h"
#include "geometry/spatial/BoundingObject2D.h"

namespace Project {
namespace Spatial {

// The axis-aligned rectangle (type code 3): a full shape, a convex polygon of
// four vertices and the standard bounding volume (trees file shapes by it,
// regions and GUI extents are kept in it).
//
// Every operation that sets both corners stores the component-wise minimum in
// min and maximum in max; only moveVertex may leave the box turned over, until
// the next operation that sets both corners.
//
// Vertices, clockwise with y up: 0 (minX, minY), 1 (minX, maxY),
// 2 (maxX, maxY), 3 (maxX, minY); any other index gives vertex 0. Drawing,
// collision and every query see these four (VertexSequence, and the calls on
// the box itself). A user edits the box by its two corners (VertexEditable):
// 0 min and 1 max.
class AlignedBox2D : public BaseConvexPolygon2D, public BoundingObject2D {
public:
    // From two corner points in any order.
    AlignedBox2D(const Math::Vector2& p, const Math::Vector2& q);
    // Corners centre -/+ (width / 2, height / 2).
    AlignedBox2D(double width, double height, const Math::Vector2& centre);
    // The axis-aligned bounds of any shape.
    explicit AlignedBox2D(const SpatialObject2D& shape);
    AlignedBox2D(const AlignedBox2D& other);
    // Takes the other's corners inside an update bracket.
    AlignedBox2D& operator=(const AlignedBox2D& other);
    ~AlignedBox2D() override;

    const Math::Vector2& getMinCorner() const;
    const Math::Vector2& getMaxCorner() const;
    void setCorners(const Math::Vector2& p, const Math::Vector2& q);
    // (false, false) min, (false, true) (minX, maxY), (true, true) max,
    // (true, false) (maxX, minY).
    Math::Vector2 getCorner(bool maxX, bool maxY) const;
    // Width grows by dw and height by dh about an unchanged centre.
    void growBy(double dw, double dh);
    // False when the boxes do not overlap (touching edges overlap); otherwise
    // true, and result (when given) becomes the common part.
    bool getIntersection(const AlignedBox2D& other, AlignedBox2D* result) const;

    double getMinX() const override;
    double getMinY() const override;
    double getMaxX() const override;
    double getMaxY() const override;
    double getWidth() const override;
    double getHeight() const override;
    Math::Vector2 getCenter() const override;
    // The min corner.
    Math::Vector2 getPosition() const override;
    void translate(const Math::Vector2& offset) override;
    double getArea() const override;
    void mirrorX(double a) override;
    void mirrorY(double a) override;
    // Edges inside.
    bool containsPoint(const Math::Vector2& p) const override;
    // Whether the other shape's bounds lie within the box, edges included;
    // right for every kind of shape.
    bool contains(const SpatialObject2D& other) const override;
    bool intersects(const SpatialObject2D& other) const override;
    SpatialObjectRelation getRelation(const SpatialObject2D& other) const override;
    std::unique_ptr<SpatialObject2D> clone() const override;
    // A motion along one axis stretches the box; any other motion gives the
    // polygon hull of the base.
    std::unique_ptr<SpatialObject2D> sweep(const Math::Vector2& motion) const override;
    SpatialType getType() const override;
    // The slab method.
    Math::RayHit2D castRayOutside(const Math::Ray2D& ray) const override;
    // The vertex order is clockwise by construction.
    bool isClockwise() const override;

    std::uint32_t traversalVertexCount() const override;
    Math::Vector2 traversalVertex(std::uint32_t i) const override;
    // Editable vertex 0 moves min, 1 moves max; the corners are not reordered.
    // Any other index changes nothing.
    void moveVertex(std::uint32_t i, const Math::Vector2& offset) override;
    // The box spanned by the point and the other corner.
    void setVertex(std::uint32_t i, const Math::Vector2& point) override;

    void setToPoint(const Math::Vector2& p) override;
    void setToBoundsOf(const SpatialObject2D& shape) override;
    // Nothing (and no notification) when the point is inside already.
    void includePoint(const Math::Vector2& p) override;
    void includeBounds(const SpatialObject2D& shape) override;
    // growBy(amount, amount).
    void grow(double amount) override;

protected:
    // The two corners; another index gives (0, 0).
    std::uint32_t editableVertexCount() const override;
    Math::Vector2 editableVertex(std::uint32_t i) const override;
    std::uint32_t editableEdgeCount() const override;

private:
    Math::Vector2 min;
    Math::Vector2 max;
};

// The box covering both the box and its copy moved by offset.
AlignedBox2D sweptBounds(const AlignedBox2D& box, const Math::Vector2& offset);

}  // namespace Spatial
}  // namespace Project
