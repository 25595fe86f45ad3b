/*
 * Stores a polygon as an ordered vector of vertices and carries out its edits and turns. Growing
 * the polygon, assignment and the turns run inside beginUpdate/endUpdate, so containers holding it
 * re-file it once for each change. Moving, setting and removing a vertex change the vector without
 * a bracket. All four turns share one helper that maps the vertices relative to the pivot.
 */
#include "geometry/spatial/ConvexPolygon2D.h"

#include <cmath>

#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

ConvexPolygon2D::ConvexPolygon2D() = default;

// Fills the vector directly, without a bracket, while the polygon is still being constructed.
ConvexPolygon2D::ConvexPolygon2D(Iterator::Iterator<Vector2> points) {
    while (points.hasNext()) vertices.pushBack(points.next());
}

ConvexPolygon2D::ConvexPolygon2D(const ConvexPolygon2D& other)
    : BaseConvexPolygon2D(other),
      VertexMutable(other),
      Rotatable(other),
      vertices(other.vertices) {}

ConvexPolygon2D& ConvexPolygon2D::operator=(const ConvexPolygon2D& other) {
    if (this == &other) return *this;
    beginUpdate();
    vertices = other.vertices;
    endUpdate();
    return *this;
}

// Unregisters from every container so that none keeps filing a destroyed shape.
ConvexPolygon2D::~ConvexPolygon2D() { removeFromAllContainers(); }

double ConvexPolygon2D::getArea() const {
    // The shoelace formula: twice the signed area, positive when
    // counter-clockwise.
    std::uint32_t count = vertices.size();
    if (count < 3) return 0.0;
    double twice = 0.0;
    // Example: the square (0,0),(2,0),(2,2),(0,2) sums 0+4+4+0 = 8, giving area 4. The (i + 1) %
    // count wrap closes the last edge back to vertex 0.
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vector2& a = vertices.get(i);
        const Vector2& b = vertices.get((i + 1) % count);
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return 0.5 * std::fabs(twice);
}

std::unique_ptr<SpatialObject2D> ConvexPolygon2D::clone() const {
    return std::unique_ptr<SpatialObject2D>(new ConvexPolygon2D(*this));
}

SpatialType ConvexPolygon2D::getType() const { return TypePolygon; }

std::uint32_t ConvexPolygon2D::traversalVertexCount() const { return vertices.size(); }

Vector2 ConvexPolygon2D::traversalVertex(std::uint32_t i) const { return vertices.at(i); }

void ConvexPolygon2D::moveVertex(std::uint32_t i, const Vector2& offset) { vertices.at(i) += offset; }

void ConvexPolygon2D::setVertex(std::uint32_t i, const Vector2& point) { vertices.at(i) = point; }

bool ConvexPolygon2D::insertVertex(std::uint32_t i, const Vector2& point) {
    std::uint32_t count = vertices.size();
    if (i > count) return false;
    beginUpdate();
    // Open a slot at i by moving the later vertices up by one.
    vertices.resize(count + 1);
    // Example: three vertices with i = 1. After resizing to four, v3 takes v2, v2 takes v1, then
    // v1 becomes the point. When i equals the count, the point is appended.
    for (std::uint32_t j = count; j > i; --j) vertices.set(j, vertices.get(j - 1));
    vertices.set(i, point);
    endUpdate();
    return true;
}

bool ConvexPolygon2D::appendVertex(const Vector2& point) {
    beginUpdate();
    vertices.pushBack(point);
    endUpdate();
    return true;
}

void ConvexPolygon2D::appendVertices(Iterator::Iterator<Vector2> points) {
    if (!points.hasNext()) return;
    beginUpdate();
    while (points.hasNext()) vertices.pushBack(points.next());
    endUpdate();
}

bool ConvexPolygon2D::removeLastVertex() {
    std::uint32_t count = vertices.size();
    // Four or more are needed so that three remain after the removal.
    if (count < 4) return false;
    vertices.resize(count - 1);
    return true;
}

bool ConvexPolygon2D::removeVertex(std::uint32_t i) {
    std::uint32_t count = vertices.size();
    if (count <= 3 || i >= count) return false;
    // Close the gap keeping the order (the container's own removal would not).
    for (std::uint32_t j = i; j + 1 < count; ++j) vertices.set(j, vertices.get(j + 1));
    vertices.resize(count - 1);
    return true;
}

Vector2 ConvexPolygon2D::getPivot() const { return getPosition(); }

template <typename Turn>
void ConvexPolygon2D::turnAboutPivot(Turn turn) {
    if (vertices.isEmpty()) return;
    beginUpdate();
    // The pivot is read once, before any vertex moves, so every vertex turns about the same point.
    Vector2 pivot = getPivot();
    for (std::uint32_t i = 1; i < vertices.size(); ++i) {
        vertices.set(i, pivot + turn(vertices.get(i) - pivot));
    }
    endUpdate();
}

void ConvexPolygon2D::rotate(const Math::AngleDelta& a) {
    turnAboutPivot([&a](const Vector2& v) { return v.rotated(a); });
}

void ConvexPolygon2D::rotate90Clockwise() {
    turnAboutPivot([](const Vector2& v) { return v.rotatedMinus90(); });
}

void ConvexPolygon2D::rotate90() {
    turnAboutPivot([](const Vector2& v) { return v.rotated90(); });
}

void ConvexPolygon2D::rotate180() {
    turnAboutPivot([](const Vector2& v) { return v.negated(); });
}

}  // namespace Spatial
}  // namespace Project
