#pragma once

#include <cstdint>

#include "foundation/container/Vector.h"
#include "foundation/iterator/Iterator.h"
#include "geometry/spatial/BaseConvexPolygon2D.h"
#include "geometry/spatial/Rotatable.h"
#include "geometry/spatial/VertexMutable.h"

namespace Project {
namespace Spatial {

// A polygon of any number of vertices in the order given (type code 6); it may
// be empty while it is being built. Convexity is the caller's business.
//
// Growing the polygon notifies its containers; moveVertex, setVertex and the
// removals do not (they are the building blocks of the bracketed moves and
// turns): a caller that edits a polygon held in an index through them
// brackets the change itself. Rotations turn about vertex 0.
class ConvexPolygon2D : public BaseConvexPolygon2D, public VertexMutable, public Rotatable {
public:
    ConvexPolygon2D();
    // Appends every point in order.
    explicit ConvexPolygon2D(Iterator::Iterator<Math::Vector2> points);
    ConvexPolygon2D(const ConvexPolygon2D& other);
    // Takes the other's vertices inside an update bracket.
    ConvexPolygon2D& operator=(const ConvexPolygon2D& other);
    ~ConvexPolygon2D() override;

    // The enclosed area, whatever the winding (0 below three vertices).
    double getArea() const override;
    std::unique_ptr<SpatialObject2D> clone() const override;
    SpatialType getType() const override;

    std::uint32_t traversalVertexCount() const override;
    // i must be below the count.
    Math::Vector2 traversalVertex(std::uint32_t i) const override;
    void moveVertex(std::uint32_t i, const Math::Vector2& offset) override;
    void setVertex(std::uint32_t i, const Math::Vector2& point) override;

    // False when i is beyond the count.
    bool insertVertex(std::uint32_t i, const Math::Vector2& point) override;
    bool appendVertex(const Math::Vector2& point) override;
    // One bracket for the whole batch; nothing for an empty iterator.
    void appendVertices(Iterator::Iterator<Math::Vector2> points) override;
    // Both keep at least three vertices: false when that would be broken.
    bool removeLastVertex() override;
    // False also when i is not below the count.
    bool removeVertex(std::uint32_t i) override;

    Math::Vector2 getPivot() const override;
    void rotate(const Math::AngleDelta& a) override;
    void rotate90Clockwise() override;
    void rotate90() override;
    void rotate180() override;

private:
    // Replaces every vertex after the first by pivot + turn(v - pivot), in
    // one bracket; nothing for an empty polygon.
    template <typename Turn>
    void turnAboutPivot(Turn turn);

    Container::Vector<Math::Vector2> vertices;
};

}  // namespace Spatial
}  // namespace Project
