/*
 * Implements the public entry points of the shape index over the pure virtual filing and query
 * hooks. While tracking is on, add, remove and clear pair the filing calls with entering or
 * leaving each shape's notification list. The update reactions move a shape between the index and
 * the changing set, which remove and clear also treat as held.
 */
#include "geometry/spatial/SpatialContainer2D.h"

#include "foundation/container/Vector.h"
#include "foundation/misc/AppendWeakOperator.h"
#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

typedef std::weak_ptr<SpatialObject2D> ObjectReference;

SpatialContainer2D::ObjectRemover::ObjectRemover(SpatialContainer2D* container)
    : container(container) {}

void SpatialContainer2D::ObjectRemover::applyWeak(const ObjectReference& object) {
    // A shape that has already been destroyed is passed over.
    if (std::shared_ptr<SpatialObject2D> shape = object.lock()) shape->unregisterContainer(container);
}

SpatialContainer2D::SpatialContainer2D() : tracksObjects(true) {}

SpatialContainer2D::~SpatialContainer2D() = default;

void SpatialContainer2D::objectWillChange(SpatialObject2D* object) {
    // When erase fails the shape was not filed, so any stale mark in changing is dropped and
    // objectChanged will not file it.
    if (erase(object)) {
        changing.add(object);
    } else {
        changing.remove(object);
    }
}

void SpatialContainer2D::objectChanged(const ObjectReference& object) {
    std::shared_ptr<SpatialObject2D> shape = object.lock();
    // Only a shape this container took out is filed again; one removed or cleared during the
    // change is not in changing and stays out.
    if (shape && changing.remove(shape.get())) insert(object);
}

std::uint32_t SpatialContainer2D::removeWhere(const SpatialObject2D& shape, SpatialRelation relation,
                                              SpatialFilter* filter) {
    Container::Vector<ObjectReference> matches;
    Misc::AppendWeakOperator<SpatialObject2D> collect(&matches);
    queryObjects(shape, relation, collect, filter);
    std::uint32_t removed = 0;
    for (std::uint32_t i = 0; i < matches.size(); ++i) {
        std::shared_ptr<SpatialObject2D> match = matches.get(i).lock();
        // A match that expired after it was collected locks to null, remove refuses it, and it is
        // not counted.
        if (remove(match.get())) ++removed;
    }
    return removed;
}

bool SpatialContainer2D::isEmpty() const { return size() == 0; }

// Every shape is offered; an index that can prune by the ray may override this.
void SpatialContainer2D::queryRayObjects(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const {
    forEachObject(op, filter);
}

void SpatialContainer2D::queryNearestObjects(SpatialObjectNearest& op, SpatialFilter* filter) const {
    forEachObject(op, filter);
}

bool SpatialContainer2D::add(const ObjectReference& object) {
    std::shared_ptr<SpatialObject2D> shape = object.lock();
    if (!shape) return false;
    // Registration follows only a successful insert, so a duplicate add leaves the shape's list as
    // it was.
    if (!insert(object)) return false;
    // The weak reference is stored in the shape too, for the objectChanged calls that its update
    // bracket makes.
    if (tracksObjects) shape->registerContainer(this, object);
    return true;
}

bool SpatialContainer2D::remove(SpatialObject2D* object) {
    if (!object) return false;
    // A shape in mid-change is held but not filed; forgetting it here keeps
    // objectChanged from filing it again.
    if (!erase(object) && !changing.remove(object)) return false;
    if (tracksObjects) object->unregisterContainer(this);
    return true;
}

bool SpatialContainer2D::contains(const SpatialObject2D* object) const {
    return object && containsObject(object);
}

void SpatialContainer2D::clear() {
    if (tracksObjects) {
        ObjectRemover remover(this);
        // Unregistering walks the filed shapes before clearObjects, because afterwards nothing is
        // left to walk.
        forEachObject(remover, nullptr);
        // Not filed, so the walk above does not reach them.
        for (SpatialObject2D* shape : changing) shape->unregisterContainer(this);
    }
    changing.clear();
    clearObjects();
}

void SpatialContainer2D::addAll(Iterator::Iterator<ObjectReference> objects) {
    while (objects.hasNext()) {
        const ObjectReference& object = objects.next();
        if (!object.expired()) add(object);
    }
}

void SpatialContainer2D::appendAllObjects(Container::AbstractContainer<ObjectReference>* target) const {
    Misc::AppendWeakOperator<SpatialObject2D> append(target);
    forEachObject(append, nullptr);
}

bool SpatialContainer2D::queryAny(const SpatialObject2D& shape, SpatialRelation relation,
                                  SpatialFilter* filter) const {
    return queryAnyObject(shape, relation, filter);
}

void SpatialContainer2D::query(const SpatialObject2D& shape, SpatialRelation relation, SpatialOperator& op,
                               SpatialFilter* filter) const {
    queryObjects(shape, relation, op, filter);
}

void SpatialContainer2D::forEach(SpatialOperator& op, SpatialFilter* filter) const {
    forEachObject(op, filter);
}

void SpatialContainer2D::queryRay(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const {
    queryRayObjects(op, filter);
}

void SpatialContainer2D::queryNearest(SpatialObjectNearest& op, SpatialFilter* filter) const {
    queryNearestObjects(op, filter);
}

SpatialObjectRayFirstHit SpatialContainer2D::firstHit(const Math::Ray2D& ray, SpatialFilter* filter) const {
    // The operator gathers the best hit while shapes are offered and is returned by value with its
    // result.
    SpatialObjectRayFirstHit op(ray);
    queryRayObjects(op, filter);
    return op;
}

SpatialObjectNearest SpatialContainer2D::nearest(const Math::Vector2& point, SpatialFilter* filter) const {
    SpatialObjectNearest op(point);
    queryNearestObjects(op, filter);
    return op;
}

// Shapes added earlier keep their registration, and from now on remove and clear no longer
// unregister them.
void SpatialContainer2D::stopTracking() { tracksObjects = false; }

bool SpatialContainer2D::isTracking() const { return tracksObjects; }

}  // namespace Spatial
}  // namespace Project
