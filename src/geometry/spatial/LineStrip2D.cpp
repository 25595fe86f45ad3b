/*
 * Keeps an ordered list of stored vertices and answers every geometric query by walking the edges
 * between consecutive traversal vertices, which for a plain strip are the stored ones. Each edit
 * opens beginUpdate and closes with the virtual finishVertexChange, so containers re-file the
 * strip and an override can rebuild its traversal points before the bracket ends. Edges are built
 * on demand as LineSegment2D copies, and intersection, distance, ray casts and sweeps are
 * delegated to them. Turning and mirroring rewrite the stored list in place around a pivot or axis
 * taken before any vertex changes.
 */
#include "geometry/spatial/LineStrip2D.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "geometry/spatial/CompositeObject2D.h"
#include "geometry/spatial/EdgeRayCast.h"
#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

LineStrip2D::LineStrip2D(bool loop) : loop(loop) {}

LineStrip2D::LineStrip2D(Iterator::Iterator<Vector2> points, bool loop) : loop(loop) {
    while (points.hasNext()) vertices.pushBack(points.next());
}

LineStrip2D::LineStrip2D(const LineStrip2D& other)
    : SpatialObject2D(other),
      EditableVertexView(other),
      TraversalVertexView(other),
      VertexMutable(other),
      Rotatable(other),
      PerimeterParameterizable(other),
      vertices(other.vertices),
      loop(other.loop) {}

LineStrip2D& LineStrip2D::operator=(const LineStrip2D& other) {
    // Without this check the bracket would open and close on an unchanged strip.
    if (this == &other) return *this;
    beginUpdate();
    vertices = other.vertices;
    loop = other.loop;
    finishVertexChange();
    return *this;
}

// Unfiles the strip from every container still holding it, so no index keeps a pointer to a
// destroyed object.
LineStrip2D::~LineStrip2D() { removeFromAllContainers(); }

bool LineStrip2D::isLoop() const { return loop; }

void LineStrip2D::setLoop(bool newLoop) {
    if (newLoop == loop) return;
    beginUpdate();
    loop = newLoop;
    finishVertexChange();
}

// Virtual so a derived shape can recompute its traversal points here before the bracket closes.
void LineStrip2D::finishVertexChange() { endUpdate(); }

// --- Bounds and placement ---

// A strip without traversal vertices sits at its position.
double LineStrip2D::getMinX() const {
    return traversalVertexCount() == 0 ? getPosition().x() : vertexMin(*this, 0);
}

double LineStrip2D::getMinY() const {
    return traversalVertexCount() == 0 ? getPosition().y() : vertexMin(*this, 1);
}

double LineStrip2D::getMaxX() const {
    return traversalVertexCount() == 0 ? getPosition().x() : vertexMax(*this, 0);
}

double LineStrip2D::getMaxY() const {
    return traversalVertexCount() == 0 ? getPosition().y() : vertexMax(*this, 1);
}

// The vertices are averaged, not weighted by edge length: (0,0), (2,0), (2,2) give (4/3, 2/3), and
// a closed strip still counts its first vertex once.
Vector2 LineStrip2D::getCenter() const {
    std::uint32_t count = traversalVertexCount();
    if (count == 0) return getPosition();
    Vector2 sum;
    for (std::uint32_t i = 0; i < count; ++i) sum += traversalVertex(i);
    return sum / count;
}

// Reading the stored list as a fallback lets a derived shape with too few traversal points still
// report where its input sits.
Vector2 LineStrip2D::getPosition() const {
    if (traversalVertexCount() > 0) return traversalVertex(0);
    return vertices.isEmpty() ? Vector2() : vertices.get(0);
}

void LineStrip2D::translate(const Vector2& offset) {
    if (offset.isZero()) return;
    beginUpdate();
    // Only stored vertices move; traversal points follow when finishVertexChange runs.
    for (std::uint32_t i = 0; i < vertices.size(); ++i) vertices.get(i) += offset;
    finishVertexChange();
}

template <typename Mirror>
void LineStrip2D::mirrorStored(Mirror mirror) {
    beginUpdate();
    // Unlike the other edits there is no early return, so mirroring always opens a bracket, even
    // when no vertex moves.
    for (std::uint32_t i = 0; i < vertices.size(); ++i) vertices.set(i, mirror(vertices.get(i)));
    finishVertexChange();
}

void LineStrip2D::mirrorX(double a) {
    mirrorStored([a](const Vector2& v) { return v.mirroredHorizontally(a); });
}

void LineStrip2D::mirrorY(double a) {
    mirrorStored([a](const Vector2& v) { return v.mirroredVertically(a); });
}

// --- Geometric questions ---

bool LineStrip2D::intersects(const SpatialObject2D& other) const {
    // A single edge still exists for a closed strip of one vertex, running from vertex 0 back to
    // itself.
    if (other.getType() == TypeVertex) return false;
    for (std::uint32_t i = 0; i < traversalEdgeCount(); ++i) {
        if (TraversalVertexView::getEdge(i).intersects(other)) return true;
    }
    return false;
}

bool LineStrip2D::contains(const SpatialObject2D&) const { return false; }

bool LineStrip2D::containsPoint(const Vector2&) const { return false; }

Vector2 LineStrip2D::closestBoundaryPoint(const Vector2& point) const {
    if (traversalEdgeCount() == 0) return getPosition();
    return closestPointOnEdges(*this, point);
}

double LineStrip2D::squaredDistanceFrom(const SpatialObject2D& other) const {
    // Measured edge by edge: every kind of shape knows its distance to a line
    // segment, or takes itself apart until it does, so the question never
    // comes back here undivided.
    std::uint32_t edges = traversalEdgeCount();
    // An open strip of one vertex has no edges but is still measured as that point.
    if (edges == 0) {
        if (traversalVertexCount() == 0) return std::numeric_limits<double>::infinity();
        return other.squaredDistanceToPoint(traversalVertex(0), true);
    }
    double best = std::numeric_limits<double>::infinity();
    // Stops as soon as an edge touches the other shape, since no distance can be smaller than
    // zero.
    for (std::uint32_t i = 0; i < edges && best > 0.0; ++i) {
        best = std::fmin(best, TraversalVertexView::getEdge(i).squaredDistanceFrom(other));
    }
    return best;
}

Math::RayHit2D LineStrip2D::castRay(const Math::Ray2D& ray) const { return castRayAtEdges(ray, *this); }

std::unique_ptr<SpatialObject2D> LineStrip2D::clone() const {
    return std::unique_ptr<SpatialObject2D>(new LineStrip2D(*this));
}

std::unique_ptr<SpatialObject2D> LineStrip2D::sweep(const Vector2& motion) const {
    // An empty strip, or an open one with one vertex, gives an empty composite.
    std::unique_ptr<CompositeObject2D> result(new CompositeObject2D());
    for (std::uint32_t i = 0; i < traversalEdgeCount(); ++i) {
        std::unique_ptr<SpatialObject2D> band = TraversalVertexView::getEdge(i).sweep(motion);
        result->addMember(*band);
    }
    return result;
}

SpatialType LineStrip2D::getType() const { return TypeLineStrip; }

// --- Stored vertices ---

void LineStrip2D::moveVertex(std::uint32_t i, const Vector2& offset) {
    assert(i < vertices.size());
    // A zero offset opens no bracket, so containers are not told about a non-change.
    if (offset.isZero()) return;
    beginUpdate();
    vertices.get(i) += offset;
    finishVertexChange();
}

void LineStrip2D::setVertex(std::uint32_t i, const Vector2& point) {
    assert(i < vertices.size());
    if (vertices.get(i) == point) return;
    beginUpdate();
    vertices.set(i, point);
    finishVertexChange();
}

bool LineStrip2D::insertVertex(std::uint32_t i, const Vector2& point) {
    std::uint32_t count = vertices.size();
    // i equal to the count appends; only larger indices are refused.
    if (i > count) return false;
    beginUpdate();
    // The push grows the list by one so the shift below has room; with count 3 and i 1, slots 3
    // and 2 take the old 2 and 1, then slot 1 takes the point.
    vertices.pushBack(point);
    // Open the gap at i keeping the order of the rest.
    for (std::uint32_t j = count; j > i; --j) vertices.set(j, vertices.get(j - 1));
    vertices.set(i, point);
    finishVertexChange();
    return true;
}

bool LineStrip2D::appendVertex(const Vector2& point) {
    beginUpdate();
    vertices.pushBack(point);
    finishVertexChange();
    return true;
}

void LineStrip2D::appendVertices(Iterator::Iterator<Vector2> points) {
    if (!points.hasNext()) return;
    beginUpdate();
    while (points.hasNext()) vertices.pushBack(points.next());
    finishVertexChange();
}

bool LineStrip2D::removeLastVertex() {
    std::uint32_t count = vertices.size();
    // A strip of two vertices is left as it is.
    if (count < 3) return false;
    // Bracketed like every other change: the strip's bounds may shrink, and
    // an index must take it out under the bounds it was filed by.
    beginUpdate();
    vertices.resize(count - 1);
    finishVertexChange();
    return true;
}

bool LineStrip2D::removeVertex(std::uint32_t i) {
    std::uint32_t count = vertices.size();
    if (count <= 2 || i >= count) return false;
    beginUpdate();
    // Close the gap keeping the order (the container's own removal would not).
    for (std::uint32_t j = i; j + 1 < count; ++j) vertices.set(j, vertices.get(j + 1));
    vertices.resize(count - 1);
    finishVertexChange();
    return true;
}

Vector2 LineStrip2D::pointAtPerimeter(double t) const { return VertexSequence::pointAtPerimeter(t); }

// --- Turning ---

Vector2 LineStrip2D::getPivot() const { return getPosition(); }

template <typename Turn>
void LineStrip2D::turnAboutPivot(Turn turn) {
    // Captured before any vertex changes, so every vertex turns about one fixed point even when
    // the pivot is not a stored vertex.
    Vector2 pivot = getPivot();
    beginUpdate();
    for (std::uint32_t i = 0; i < vertices.size(); ++i) {
        // The vertex at the pivot maps to pivot + turn(0) and so stays put.
        vertices.set(i, pivot + turn(vertices.get(i) - pivot));
    }
    finishVertexChange();
}

void LineStrip2D::rotate(const Math::AngleDelta& a) {
    turnAboutPivot([&a](const Vector2& v) { return v.rotated(a); });
}

void LineStrip2D::rotate90Clockwise() {
    turnAboutPivot([](const Vector2& v) { return v.rotatedMinus90(); });
}

void LineStrip2D::rotate90() {
    turnAboutPivot([](const Vector2& v) { return v.rotated90(); });
}

void LineStrip2D::rotate180() {
    turnAboutPivot([](const Vector2& v) { return v.negated(); });
}

// --- Views ---

std::uint32_t LineStrip2D::editableVertexCount() const { return vertices.size(); }

Vector2 LineStrip2D::editableVertex(std::uint32_t i) const { return vertices.at(i); }

std::uint32_t LineStrip2D::editableEdgeCount() const { return edgeCountOf(vertices.size()); }

std::uint32_t LineStrip2D::traversalVertexCount() const { return vertices.size(); }

Vector2 LineStrip2D::traversalVertex(std::uint32_t i) const {
    // The empty case answers (0, 0) rather than indexing an empty list.
    return vertices.isEmpty() ? Vector2() : vertices.at(i);
}

std::uint32_t LineStrip2D::traversalEdgeCount() const { return edgeCountOf(traversalVertexCount()); }

const Container::Vector<Vector2>& LineStrip2D::getStoredVertices() const { return vertices; }

// With three vertices: open gives 2 edges, closed gives 3; zero vertices always give 0 whatever
// the loop flag.
std::uint32_t LineStrip2D::edgeCountOf(std::uint32_t count) const {
    if (count == 0) return 0;
    return loop ? count : count - 1;
}

}  // namespace Spatial
}  // namespace Project
