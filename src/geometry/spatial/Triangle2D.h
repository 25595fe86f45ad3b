#pragma once

#include <cstdint>

#include "foundation/math/TriangleShape.h"
#include "geometry/spatial/BaseConvexPolygon2D.h"
#include "geometry/spatial/Rotatable.h"

namespace Project {
namespace Spatial {

// Three vertices in the order given (type code 5). Every vertex edit runs in
// an update bracket of its own, and edits that change nothing open none.
// Rotations turn about vertex 0.
class Triangle2D : public BaseConvexPolygon2D, public Rotatable, public Math::TriangleShape {
public:
    Triangle2D(const Math::Vector2& a, const Math::Vector2& b, const Math::Vector2& c);
    Triangle2D(const Triangle2D& other);
    // Takes the other's vertices inside an update bracket.
    Triangle2D& operator=(const Triangle2D& other);
    ~Triangle2D() override;

    double getArea() const override;
    bool containsPoint(const Math::Vector2& point) const override;
    std::unique_ptr<SpatialObject2D> clone() const override;
    SpatialType getType() const override;

    std::uint32_t traversalVertexCount() const override;
    // i is 0, 1 or 2.
    Math::Vector2 traversalVertex(std::uint32_t i) const override;
    Math::Vector2 getTriangleVertex(std::uint32_t i) const override { return traversalVertex(i); }
    void moveVertex(std::uint32_t i, const Math::Vector2& offset) override;
    void setVertex(std::uint32_t i, const Math::Vector2& point) override;

    Math::Vector2 getPivot() const override;
    void rotate(const Math::AngleDelta& a) override;
    void rotate90Clockwise() override;
    void rotate90() override;
    void rotate180() override;

private:
    // Replaces vertices 1 and 2 by pivot + turn(v - pivot), in one bracket.
    template <typename Turn>
    void turnAboutPivot(Turn turn);

    Math::Vector2 vertices[3];
};

}  // namespace Spatial
}  // namespace Project
