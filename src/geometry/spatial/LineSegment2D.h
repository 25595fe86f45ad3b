#pragma once

#include <cstdint>

#include "geometry/spatial/PerimeterParameterizable.h"
#include "geometry/spatial/Rotatable.h"
#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/VertexEditable.h"
#include "geometry/spatial/VertexSequence.h"

namespace Project {
namespace Spatial {

// The straight piece between two points (type code 1): rails, conveyor belts,
// arrows, probes, and the edges every vertex shape hands out. Vertex 0 is the
// start, vertex 1 the end; one edge.
//
// A segment has no inside: it contains nothing, not even its own end points.
// It is placed by its start, and turns about its start. Edits that change
// nothing open no update bracket.
class LineSegment2D : public SpatialObject2D,
                      public VertexEditable,
                      public VertexSequence,
                      public PerimeterParameterizable,
                      public Rotatable {
public:
    LineSegment2D(const Math::Vector2& start, const Math::Vector2& end);
    LineSegment2D(const LineSegment2D& other);
    // Takes the other's points inside an update bracket.
    LineSegment2D& operator=(const LineSegment2D& other);
    ~LineSegment2D() override;

    const Math::Vector2& getStart() const;
    const Math::Vector2& getEnd() const;
    void setStart(const Math::Vector2& point);
    void setEnd(const Math::Vector2& point);
    // end - start.
    Math::Vector2 getVector() const;
    double getLength() const;

    double getMinX() const override;
    double getMinY() const override;
    double getMaxX() const override;
    double getMaxY() const override;
    // The midpoint.
    Math::Vector2 getCenter() const override;
    // The start.
    Math::Vector2 getPosition() const override;
    void translate(const Math::Vector2& offset) override;
    // Moves only the start; the end stays.
    void setPosition(const Math::Vector2& point) override;
    void mirrorX(double a) override;
    void mirrorY(double a) override;
    bool intersects(const SpatialObject2D& other) const override;
    bool contains(const SpatialObject2D& other) const override;
    bool containsPoint(const Math::Vector2& point) const override;
    Math::Vector2 closestBoundaryPoint(const Math::Vector2& point) const override;
    double squaredDistanceFrom(const SpatialObject2D& other) const override;
    Math::RayHit2D castRayOutside(const Math::Ray2D& ray) const override;
    std::unique_ptr<SpatialObject2D> clone() const override;
    // The parallelogram start, end, end + motion, start + motion, as a
    // ConvexPolygon2D.
    std::unique_ptr<SpatialObject2D> sweep(const Math::Vector2& motion) const override;
    SpatialType getType() const override;

    std::uint32_t getVertexCount() const override;
    // 0 the start, 1 the end.
    Math::Vector2 getVertex(std::uint32_t i) const override;
    std::uint32_t getEdgeCount() const override;
    // The segment itself, as a copy.
    LineSegment2D getEdge(std::uint32_t i) const override;
    void moveVertex(std::uint32_t i, const Math::Vector2& offset) override;
    void setVertex(std::uint32_t i, const Math::Vector2& point) override;
    // start * (1 - t) + end * t.
    Math::Vector2 pointAtPerimeter(double t) const override;

    Math::Vector2 getPivot() const override;
    void rotate(const Math::AngleDelta& a) override;
    void rotate90Clockwise() override;
    void rotate90() override;
    void rotate180() override;

private:
    Math::Vector2 start;
    Math::Vector2 end;
};

}  // namespace Spatial
}  // namespace Project
