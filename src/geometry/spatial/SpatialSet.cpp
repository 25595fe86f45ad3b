#include "geometry/spatial/SpatialSet.h"

#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

typedef std::weak_ptr<SpatialObject2D> ObjectReference;

SpatialSet::SpatialSet() = default;

SpatialSet::~SpatialSet() { clear(); }

void SpatialSet::objectWillChange(SpatialObject2D*) {}

void SpatialSet::objectChanged(const ObjectReference&) {}

std::uint32_t SpatialSet::size() const { return objects.size(); }

bool SpatialSet::insert(const ObjectReference& object) {
    std::shared_ptr<SpatialObject2D> shape = object.lock();
    if (!shape) return false;
    return objects.add(shape.get(), object);
}

bool SpatialSet::containsObject(const SpatialObject2D* object) const { return objects.contains(object); }

bool SpatialSet::erase(const SpatialObject2D* object) { return objects.remove(object); }

void SpatialSet::clearObjects() { objects.clear(); }

bool SpatialSet::queryAnyObject(const SpatialObject2D& query, SpatialRelation relation, SpatialFilter* filter) const {
    // Without a filter, "any" needs no shape at all.
    if (relation == Any && !filter) return !objects.isEmpty();
    for (ObjectMap::ConstPosition it = objects.begin(); it != objects.end(); ++it) {
        if (filter && !filter->accepts(it->second)) continue;
        if (spatialRelationHolds(it->second, query, relation)) return true;
    }
    return false;
}

void SpatialSet::queryObjects(const SpatialObject2D& query, SpatialRelation relation, SpatialOperator& op,
                              SpatialFilter* filter) const {
    if (relation == Any || objects.isEmpty()) {
        forEachObject(op, filter);
        return;
    }
    // The position moves on before the operator runs, so that a shape the
    // operator lets die (and which then leaves the set) cannot pull the walk's
    // position out from under it.
    ObjectMap::ConstPosition it = objects.begin();
    while (it != objects.end()) {
        ObjectReference object = (it++)->second;
        if (filter && !filter->accepts(object)) continue;
        if (spatialRelationHolds(object, query, relation)) op.applyWeak(object);
    }
}

void SpatialSet::forEachObject(SpatialOperator& op, SpatialFilter* filter) const {
    // See queryObjects for why the position moves on first.
    ObjectMap::ConstPosition it = objects.begin();
    while (it != objects.end()) {
        ObjectReference object = (it++)->second;
        if (!filter || filter->accepts(object)) op.applyWeak(object);
    }
}

}  // namespace Spatial
}  // namespace Project
