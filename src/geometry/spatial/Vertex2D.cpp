/*
 * Implements a single point as a spatial shape: the point serves as its bounds, centre, outline
 * and every perimeter position. Questions of touching or distance are handed to the other shape
 * through containsPoint and squaredDistanceToPoint. All changes funnel into setPoint or translate,
 * which open no update bracket when nothing changes.
 */
#include "geometry/spatial/Vertex2D.h"

#include "geometry/spatial/LineSegment2D.h"
#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

Vertex2D::Vertex2D(const Vector2& point) : point(point) {}

Vertex2D::Vertex2D(const Vertex2D& other)
    : SpatialObject2D(other), PerimeterParameterizable(other), point(other.point) {}

Vertex2D& Vertex2D::operator=(const Vertex2D& other) {
    // Goes through setPoint, so an equal point opens no update bracket; the base subobjects are
    // not reassigned.
    if (this != &other) setPoint(other.point);
    return *this;
}

Vertex2D::~Vertex2D() { removeFromAllContainers(); }

const Vector2& Vertex2D::getPoint() const { return point; }

void Vertex2D::setPoint(const Vector2& p) {
    if (p == point) return;
    beginUpdate();
    point = p;
    endUpdate();
}

// Min and max coincide on both axes, giving a zero-size box at the point.
double Vertex2D::getMinX() const { return point.x(); }

double Vertex2D::getMinY() const { return point.y(); }

double Vertex2D::getMaxX() const { return point.x(); }

double Vertex2D::getMaxY() const { return point.y(); }

Vector2 Vertex2D::getCenter() const { return point; }

void Vertex2D::translate(const Vector2& offset) {
    if (offset.isZero()) return;
    beginUpdate();
    point += offset;
    endUpdate();
}

void Vertex2D::setCenter(const Vector2& p) { setPoint(p); }

void Vertex2D::setPosition(const Vector2& p) { setPoint(p); }

void Vertex2D::mirrorX(double a) { setPoint(point.mirroredHorizontally(a)); }

void Vertex2D::mirrorY(double a) { setPoint(point.mirroredVertically(a)); }

bool Vertex2D::intersects(const SpatialObject2D& other) const { return other.containsPoint(point); }

bool Vertex2D::contains(const SpatialObject2D&) const { return false; }

bool Vertex2D::containsPoint(const Vector2&) const { return false; }

SpatialObjectRelation Vertex2D::getRelation(const SpatialObject2D& other) const {
    // Only RelationIntersects or RelationApart, as a point has no inside that could contain
    // anything.
    return other.containsPoint(point) ? RelationIntersects : RelationApart;
}

Vector2 Vertex2D::closestBoundaryPoint(const Vector2&) const { return point; }

double Vertex2D::squaredDistanceFrom(const SpatialObject2D& other) const {
    return other.squaredDistanceToPoint(point, true);
}

std::unique_ptr<SpatialObject2D> Vertex2D::clone() const {
    return std::unique_ptr<SpatialObject2D>(new Vertex2D(*this));
}

std::unique_ptr<SpatialObject2D> Vertex2D::sweep(const Vector2& motion) const {
    // A zero motion yields a segment whose start and end are both the point.
    return std::unique_ptr<SpatialObject2D>(new LineSegment2D(point, point + motion));
}

SpatialType Vertex2D::getType() const { return TypeVertex; }

Vector2 Vertex2D::pointAtPerimeter(double) const { return point; }

}  // namespace Spatial
}  // namespace Project
