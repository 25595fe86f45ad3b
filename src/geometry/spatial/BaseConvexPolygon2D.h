#pragma once

#include <cstdint>

#include "geometry/spatial/PerimeterParameterizable.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/EditableVertexView.h"
#include "geometry/spatial/TraversalVertexView.h"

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
//
// The geometry runs over the traversal vertices (VertexSequence). The vertices
// a user edits (VertexEditable) are the same list unless a shape says
// otherwise: a box is edited by two corners but drawn and collided by four.
class BaseConvexPolygon2D : public SpatialObject2D,
                            public EditableVertexView,
                            public TraversalVertexView,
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

    // Called on the shape itself, the vertices and edges are the traversal
    // ones: the closed list the geometry runs over.
    using TraversalVertexView::getVertexCount;
    using TraversalVertexView::getVertex;
    using TraversalVertexView::getEdgeCount;
    using TraversalVertexView::getEdge;
    Math::Vector2 pointAtPerimeter(double t) const override;

protected:
    BaseConvexPolygon2D() = default;
    BaseConvexPolygon2D(const BaseConvexPolygon2D& other) = default;
    BaseConvexPolygon2D& operator=(const BaseConvexPolygon2D& other) = default;

    // The closed list: as many edges as vertices.
    std::uint32_t traversalEdgeCount() const override;
    // By default the edited vertices are the traversal ones, with their edges.
    std::uint32_t editableVertexCount() const override;
    Math::Vector2 editableVertex(std::uint32_t i) const override;
    std::uint32_t editableEdgeCount() const override;

private:
    Math::Vector2 edgeEnd(std::uint32_t i) const;
    // Whether any edge of this polygon crosses or touches segment a-b.
    bool anyEdgeCrosses(const Math::Vector2& a, const Math::Vector2& b) const;
};

}  // namespace Spatial
}  // namespace Project
