#pragma once

#include <cstdint>
#include <memory>

#include "foundation/container/Vector.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/math/Vector2.h"
#include "geometry/spatial/EditableVertexView.h"
#include "geometry/spatial/PerimeterParameterizable.h"
#include "geometry/spatial/Rotatable.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/TraversalVertexView.h"
#include "geometry/spatial/VertexMutable.h"

namespace Project {
namespace Spatial {

class LineSegment2D;

// A chain of line segments through a list of vertices (type code 7), open or
// closed (a closed strip also joins the last vertex to the first). It has no
// inside: it contains nothing.
//
// Two views of its points: the stored vertices are what every edit changes
// (VertexEditable, VertexMutable, moves, mirrors, turns); the traversal
// vertices (VertexSequence) are what all geometry is computed over. For a
// strip they are the same list; the subdivision curve traverses its
// subdivided points instead. Called directly on a strip, getVertexCount,
// getVertex, getEdgeCount and getEdge answer for the stored list.
//
// Edges: as many as vertices when closed, one fewer when open, none without
// vertices; edge i runs from vertex i to vertex (i + 1) modulo the count.
//
// Every change, the removals included, runs between beginUpdate and
// finishVertexChange, so that containers re-file the strip and a curve
// subdivides again. A strip without traversal vertices (an empty one, or a
// curve with too few control points) sits at its position: its bounds and
// centre are that point.
class LineStrip2D : public SpatialObject2D,
                    public EditableVertexView,
                    public TraversalVertexView,
                    public VertexMutable,
                    public Rotatable,
                    public PerimeterParameterizable {
public:
    explicit LineStrip2D(bool loop = false);
    // Appends every point in order.
    LineStrip2D(Iterator::Iterator<Math::Vector2> points, bool loop);
    LineStrip2D(const LineStrip2D& other);
    // Takes the other's vertices and loop flag inside one update bracket.
    LineStrip2D& operator=(const LineStrip2D& other);
    ~LineStrip2D() override;

    bool isLoop() const;
    void setLoop(bool loop);
    // Closes the update bracket that every change of the strip opens.
    virtual void finishVertexChange();

    // --- Shape operations, over the traversal vertices ---
    double getMinX() const override;
    double getMinY() const override;
    double getMaxX() const override;
    double getMaxY() const override;
    // The average of the vertices.
    Math::Vector2 getCenter() const override;
    // Traversal vertex 0; stored vertex 0 when there is none; else (0, 0).
    Math::Vector2 getPosition() const override;
    void translate(const Math::Vector2& offset) override;
    void mirrorX(double a) override;
    void mirrorY(double a) override;
    // Some edge meets the other shape; never a vertex (which has no extent).
    bool intersects(const SpatialObject2D& other) const override;
    bool contains(const SpatialObject2D& other) const override;
    bool containsPoint(const Math::Vector2& point) const override;
    // The nearest point over all edges, the earliest edge winning a tie;
    // vertex 0 when there is no edge.
    Math::Vector2 closestBoundaryPoint(const Math::Vector2& point) const override;
    // The smallest over the edges; infinite for a strip without vertices.
    double squaredDistanceFrom(const SpatialObject2D& other) const override;
    // The nearest edge hit, the earliest edge winning a tie.
    Math::RayHit2D castRay(const Math::Ray2D& ray) const override;
    std::unique_ptr<SpatialObject2D> clone() const override;
    // A CompositeObject2D of the sweeps of every edge.
    std::unique_ptr<SpatialObject2D> sweep(const Math::Vector2& motion) const override;
    SpatialType getType() const override;

    // --- The stored vertices ---
    using EditableVertexView::getVertexCount;
    using EditableVertexView::getVertex;
    using EditableVertexView::getEdgeCount;
    using EditableVertexView::getEdge;
    void moveVertex(std::uint32_t i, const Math::Vector2& offset) override;
    void setVertex(std::uint32_t i, const Math::Vector2& point) override;
    // False when i is beyond the count.
    bool insertVertex(std::uint32_t i, const Math::Vector2& point) override;
    bool appendVertex(const Math::Vector2& point) override;
    // One bracket for the whole batch; nothing for an empty iterator.
    void appendVertices(Iterator::Iterator<Math::Vector2> points) override;
    // Both keep at least two vertices: false when that would be broken.
    bool removeLastVertex() override;
    // False also when i is not below the count.
    bool removeVertex(std::uint32_t i) override;

    // The parameter is split evenly among the traversal edges.
    Math::Vector2 pointAtPerimeter(double t) const override;

    // Turns about the pivot, getPosition. Every stored vertex turns, so the
    // whole strip turns rigidly even when the pivot is not a stored vertex.
    Math::Vector2 getPivot() const override;
    void rotate(const Math::AngleDelta& a) override;
    void rotate90Clockwise() override;
    void rotate90() override;
    void rotate180() override;

protected:
    std::uint32_t editableVertexCount() const override;
    Math::Vector2 editableVertex(std::uint32_t i) const override;
    std::uint32_t editableEdgeCount() const override;
    // The stored list; the curve traverses its subdivided points instead.
    std::uint32_t traversalVertexCount() const override;
    // (0, 0) when there is no vertex.
    Math::Vector2 traversalVertex(std::uint32_t i) const override;
    std::uint32_t traversalEdgeCount() const override;

    const Container::Vector<Math::Vector2>& getStoredVertices() const;
    // The number of edges of a chain of count vertices with this loop flag.
    std::uint32_t edgeCountOf(std::uint32_t count) const;

private:
    // Replaces every stored vertex v by pivot + turn(v - pivot), in one bracket.
    template <typename Turn>
    void turnAboutPivot(Turn turn);
    // Mirrors every stored vertex, in one bracket.
    template <typename Mirror>
    void mirrorStored(Mirror mirror);

    Container::Vector<Math::Vector2> vertices;
    bool loop;
};

}  // namespace Spatial
}  // namespace Project
