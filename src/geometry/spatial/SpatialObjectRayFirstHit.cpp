/*
 * Casts the held ray at each offered shape through castAt, which both records a better hit and
 * shortens the ray to it, so each later cast only reports hits nearer than the best so far.
 * applyWeak and applyConst share that step and differ only in which references they keep.
 */
#include "geometry/spatial/SpatialObjectRayFirstHit.h"

#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

SpatialObjectRayFirstHit::SpatialObjectRayFirstHit(const Math::Ray2D& ray) : ray(ray), visitCount(0) {}

bool SpatialObjectRayFirstHit::castAt(const SpatialObject2D& shape) {
    Math::RayHit2D candidate = shape.castRay(ray);
    if (!candidate.isCloserThan(hit)) return false;
    hit = candidate;
    ray.setMax(hit.t);
    ray.setHasMax(true);
    return true;
}

void SpatialObjectRayFirstHit::applyWeak(const std::weak_ptr<SpatialObject2D>& reference) {
    ++visitCount;
    std::shared_ptr<SpatialObject2D> shape = reference.lock();
    // An expired reference still counts as a visit but can never become the hit.
    if (!shape || !castAt(*shape)) return;
    object = reference;
    constObject = reference;
}

void SpatialObjectRayFirstHit::applyConst(std::weak_ptr<const SpatialObject2D> reference) {
    ++visitCount;
    std::shared_ptr<const SpatialObject2D> shape = reference.lock();
    if (!shape || !castAt(*shape)) return;
    // Clearing the non-const reference stops getObject from naming an earlier shape that is no
    // longer the best hit.
    object.reset();
    constObject = reference;
}

const Math::RayHit2D& SpatialObjectRayFirstHit::getHit() const { return hit; }

const Math::Ray2D& SpatialObjectRayFirstHit::getRay() const { return ray; }

std::weak_ptr<SpatialObject2D> SpatialObjectRayFirstHit::getObject() const { return object; }

std::weak_ptr<const SpatialObject2D> SpatialObjectRayFirstHit::getConstObject() const {
    return constObject;
}

int SpatialObjectRayFirstHit::getVisitCount() const { return visitCount; }

}  // namespace Spatial
}  // namespace Project
