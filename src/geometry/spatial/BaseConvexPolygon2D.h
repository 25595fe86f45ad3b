#pragma once

#include <cstdint>

#include "geometry/spatial/PerimeterParameterizable.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/VertexEditable.h"
#include "geometry/spatial/VertexSequence.h"

namespace Project {
namespace Spatial {

// Every geometric operation of a shape, written once in terms of the vertex
// count and vertex i, for the shapes whose geometry is a closed list of
// vertices: aligned and oriented boxes, triangles and polygons. They differ
// only in how they store their vertices.
//
// Edge i runs from v(i) to v((i + 1) mod n). Vertices stay in the order they
// were given; neither convexity nor a winding is enforced, and both windings
// are accepted. All comparisons are exact. A point on an edge's line counts as
// inside a counter-clockwise polygon and as outside a clockwise one.
//
// The geometric operations assume at least one vertex, the area-bearing ones
// at least three.
class BaseConvexPolygon2D : public SpatialObject2D,
                            public VertexEditable,
                            public VertexSequence,
                            public PerimeterParameterizable {
public:
    double getMinX() const override;
    double getMinY() const override;
    double getMaxX() const override;
    double getMaxY() const override;
    double getWidth() const override;
    double getHeight() const override;
    // The average of the vertices (not the area centroid).
    Math::Vector2 getCenter() const override;
    // v(0).
    Math::Vector2 getPosition() const override;
    void translate(const Math::Vector2& offset) override;
    // Mirroring reverses the winding.
    void mirrorX(double a) override;
    void mirrorY(double a) override;
    bool intersects(const SpatialObject2D& other) const override;
    // A circle is contained when no edge touches it and its centre is inside.
    bool contains(const SpatialObject2D& other) const override;
    bool containsPoint(const Math::Vector2& point) const override;
    SpatialObjectRelation getRelation(const SpatialObject2D& other) const override;
    Math::Vector2 closestBoundaryPoint(const Math::Vector2& point) const override;
    // Between outlines: a polygon wholly inside another is at a positive
    // distance here.
    double squaredDistanceFrom(const SpatialObject2D& other) const override;
    // The convex hull of the polygon and its moved copy, as a ConvexPolygon2D
    // of the same winding; without motion, a polygon of the same vertices.
    std::unique_ptr<SpatialObject2D> sweep(const Math::Vector2& motion) const override;
    Math::RayHit2D castRayOutside(const Math::Ray2D& ray) const override;
    // Whether the polygon turns right at its first corner that turns at all
    // (straight and reversing corners are passed over); false when all
    // vertices are collinear.
    virtual bool isClockwise() const;

    // Both vertex interfaces read the same closed list.
    std::uint32_t getVertexCount() const override = 0;
    Math::Vector2 getVertex(std::uint32_t i) const override = 0;
    std::uint32_t getEdgeCount() const override;
    LineSegment2D getEdge(std::uint32_t i) const override;
    Math::Vector2 pointAtPerimeter(double t) const override;

protected:
    BaseConvexPolygon2D() = default;
    BaseConvexPolygon2D(const BaseConvexPolygon2D& other) = default;
    BaseConvexPolygon2D& operator=(const BaseConvexPolygon2D& other) = default;

private:
    Math::Vector2 edgeEnd(std::uint32_t i) const;
    // Whether any edge of this polygon crosses or touches segment a-b.
    bool anyEdgeCrosses(const Math::Vector2& a, const Math::Vector2& b) const;
};

}  // namespace Spatial
}  // namespace Project
