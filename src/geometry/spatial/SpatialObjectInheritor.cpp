/*
 * Forwards every geometric query of the inheritor to its owned copy of a shape, and wraps each
 * change to that copy in the inheritor's own update bracket. The bracket is what makes the
 * containers that hold the inheritor re-file it. The held shape is never put in a container here,
 * so its own brackets reach no one. The base part keeps only the container registrations, owner
 * and bracket depth; all geometry lives in the held shape.
 */
#include "geometry/spatial/SpatialObjectInheritor.h"

#include "geometry/spatial/SpatialType.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

// Clones the shape, so the caller keeps ownership of the argument and later changes to it do not
// reach the inheritor.
SpatialObjectInheritor::SpatialObjectInheritor(const SpatialObject2D& shape) : heldShape(shape.clone()) {}

// The base copy brings no containers or owner along; the held shape is cloned, so the two
// inheritors never share one.
SpatialObjectInheritor::SpatialObjectInheritor(const SpatialObjectInheritor& other)
    : SpatialObject2D(other), heldShape(other.heldShape->clone()) {}

// The base assignment is not called, so this inheritor keeps its containers and owner. The new
// held shape arrives through setHeldShape and its bracket, so those containers re-file it.
SpatialObjectInheritor& SpatialObjectInheritor::operator=(const SpatialObjectInheritor& other) {
    if (this != &other) copyHeldShapeFrom(other);
    return *this;
}

// Runs while heldShape still exists (members are destroyed after this body), so containers can
// still read the old bounds as they drop the inheritor.
SpatialObjectInheritor::~SpatialObjectInheritor() { removeFromAllContainers(); }

void SpatialObjectInheritor::copyHeldShapeFrom(const SpatialObjectInheritor& other) {
    if (this == &other) return;
    setHeldShape(other.heldShape->clone());
}

// Ignoring null keeps heldShape non-null, which every forwarding method dereferences without a
// check.
void SpatialObjectInheritor::setHeldShape(std::unique_ptr<SpatialObject2D> shape) {
    if (!shape) return;
    // Opened before the swap, so containers hear objectWillChange while the bounds are still the
    // old shape's.
    beginUpdate();
    heldShape = std::move(shape);
    endUpdate();
}

const SpatialObject2D& SpatialObjectInheritor::getHeldShape() const { return *heldShape; }

SpatialObject2D& SpatialObjectInheritor::getHeldShape() { return *heldShape; }

double SpatialObjectInheritor::getMinX() const { return heldShape->getMinX(); }

double SpatialObjectInheritor::getMinY() const { return heldShape->getMinY(); }

double SpatialObjectInheritor::getMaxX() const { return heldShape->getMaxX(); }

double SpatialObjectInheritor::getMaxY() const { return heldShape->getMaxY(); }

double SpatialObjectInheritor::getWidth() const { return heldShape->getWidth(); }

double SpatialObjectInheritor::getHeight() const { return heldShape->getHeight(); }

Vector2 SpatialObjectInheritor::getCenter() const { return heldShape->getCenter(); }

Vector2 SpatialObjectInheritor::getPosition() const { return heldShape->getPosition(); }

void SpatialObjectInheritor::translate(const Vector2& offset) {
    // The held shape's own bracket would tell only its own containers; this outer one is what
    // notifies the inheritor's containers.
    beginUpdate();
    heldShape->translate(offset);
    endUpdate();
}

void SpatialObjectInheritor::setCenter(const Vector2& point) {
    beginUpdate();
    heldShape->setCenter(point);
    endUpdate();
}

void SpatialObjectInheritor::setPosition(const Vector2& point) {
    beginUpdate();
    heldShape->setPosition(point);
    endUpdate();
}

bool SpatialObjectInheritor::intersects(const SpatialObject2D& other) const {
    return heldShape->intersects(other);
}

bool SpatialObjectInheritor::contains(const SpatialObject2D& other) const {
    return heldShape->contains(other);
}

bool SpatialObjectInheritor::containsPoint(const Vector2& point) const {
    return heldShape->containsPoint(point);
}

SpatialObjectRelation SpatialObjectInheritor::getRelation(const SpatialObject2D& other) const {
    return heldShape->getRelation(other);
}

Vector2 SpatialObjectInheritor::closestBoundaryPoint(const Vector2& point) const {
    return heldShape->closestBoundaryPoint(point);
}

double SpatialObjectInheritor::squaredDistanceFrom(const SpatialObject2D& other) const {
    return heldShape->squaredDistanceFrom(other);
}

Math::RayHit2D SpatialObjectInheritor::castRay(const Math::Ray2D& ray) const {
    return heldShape->castRay(ray);
}

std::unique_ptr<SpatialObject2D> SpatialObjectInheritor::clone() const { return heldShape->clone(); }

std::unique_ptr<SpatialObject2D> SpatialObjectInheritor::sweep(const Vector2& motion) const {
    return heldShape->sweep(motion);
}

// Reports the inheritor's own code, not the held shape's. The type is the only thing a caller can
// use to tell the proxy apart, since clone returns the bare held shape.
SpatialType SpatialObjectInheritor::getType() const { return TypeInheritor; }

}  // namespace Spatial
}  // namespace Project
