/*
 * Stores a triangle as three vertices and computes area, containment and traversal-vertex access
 * from them. Vertex edits and rotations each wrap their change in beginUpdate and endUpdate. Every
 * rotation goes through turnAboutPivot, which leaves vertex 0 fixed and rewrites the other two
 * through setVertex.
 */
#include "geometry/spatial/Triangle2D.h"

#include <cassert>
#include <cmath>

#include "foundation/math/GeometryHelpers.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

Triangle2D::Triangle2D(const Vector2& a, const Vector2& b, const Vector2& c) : vertices{a, b, c} {}

Triangle2D::Triangle2D(const Triangle2D& other)
    : BaseConvexPolygon2D(other),
      Rotatable(other),
      Math::TriangleShape(other),
      vertices{other.vertices[0], other.vertices[1], other.vertices[2]} {}

Triangle2D& Triangle2D::operator=(const Triangle2D& other) {
    if (this == &other) return *this;
    beginUpdate();
    // Only the vertices are taken; the base subobjects are left as they are.
    for (int i = 0; i < 3; ++i) vertices[i] = other.vertices[i];
    endUpdate();
    return *this;
}

Triangle2D::~Triangle2D() { removeFromAllContainers(); }

double Triangle2D::getArea() const {
    Vector2 e1 = vertices[1] - vertices[0];
    Vector2 e2 = vertices[2] - vertices[0];
    // Half the absolute cross product of the two edges from vertex 0, so either winding gives a
    // positive area: (0,0), (2,0), (0,3) gives e1 (2,0), e2 (0,3), cross 6, area 3.
    return 0.5 * std::fabs(e1.x() * e2.y() - e1.y() * e2.x());
}

bool Triangle2D::containsPoint(const Vector2& point) const {
    // Each edge is tested against the vertex opposite it, and the point must pass all three tests.
    return Math::sameSideOfLine(vertices[0], vertices[1], vertices[2], point) &&
           Math::sameSideOfLine(vertices[1], vertices[2], vertices[0], point) &&
           Math::sameSideOfLine(vertices[2], vertices[0], vertices[1], point);
}

std::unique_ptr<SpatialObject2D> Triangle2D::clone() const {
    return std::unique_ptr<SpatialObject2D>(new Triangle2D(*this));
}

SpatialType Triangle2D::getType() const { return TypeTriangle; }

std::uint32_t Triangle2D::traversalVertexCount() const { return 3; }

Vector2 Triangle2D::traversalVertex(std::uint32_t i) const {
    assert(i < 3);
    return vertices[i];
}

void Triangle2D::moveVertex(std::uint32_t i, const Vector2& offset) {
    assert(i < 3);
    // A zero offset returns before beginUpdate, so no update bracket opens.
    if (offset.isZero()) return;
    beginUpdate();
    vertices[i] += offset;
    endUpdate();
}

void Triangle2D::setVertex(std::uint32_t i, const Vector2& point) {
    assert(i < 3);
    if (vertices[i] == point) return;
    beginUpdate();
    vertices[i] = point;
    endUpdate();
}

Vector2 Triangle2D::getPivot() const { return vertices[0]; }

template <typename Turn>
void Triangle2D::turnAboutPivot(Turn turn) {
    beginUpdate();
    // Vertex 0 is never written, so both other vertices turn about the same pivot; the nested
    // setVertex brackets skip vertices the turn leaves unchanged. rotate180 on (1,1), (3,1), (1,2)
    // turns offset (2,0) into (-2,0), putting vertex 1 at (-1,1).
    for (std::uint32_t i = 1; i < 3; ++i) setVertex(i, vertices[0] + turn(vertices[i] - vertices[0]));
    endUpdate();
}

void Triangle2D::rotate(const Math::AngleDelta& a) {
    turnAboutPivot([&a](const Vector2& v) { return v.rotated(a); });
}

void Triangle2D::rotate90Clockwise() {
    turnAboutPivot([](const Vector2& v) { return v.rotatedMinus90(); });
}

void Triangle2D::rotate90() {
    turnAboutPivot([](const Vector2& v) { return v.rotated90(); });
}

void Triangle2D::rotate180() {
    turnAboutPivot([](const Vector2& v) { return v.negated(); });
}

}  // namespace Spatial
}  // namespace Project
