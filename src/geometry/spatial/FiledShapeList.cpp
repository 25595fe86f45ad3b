#include "geometry/spatial/FiledShapeList.h"

#include <algorithm>
#include <functional>

#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/SpatialRelation.h"

namespace Project {
namespace Spatial {

namespace {

bool before(const FiledShapeList::Entry& entry, const SpatialObject2D* shape) {
    return std::less<const SpatialObject2D*>()(entry.shape, shape);
}

}  // namespace

FiledShapeList::FiledShapeList() = default;

std::uint32_t FiledShapeList::size() const { return static_cast<std::uint32_t>(entries.size()); }

bool FiledShapeList::isEmpty() const { return entries.empty(); }

std::vector<FiledShapeList::Entry>::const_iterator FiledShapeList::find(const SpatialObject2D* shape) const {
    return std::lower_bound(entries.begin(), entries.end(), shape, before);
}

bool FiledShapeList::add(const Entry& entry) {
    std::vector<Entry>::const_iterator at = find(entry.shape);
    if (at != entries.end() && at->shape == entry.shape) return false;
    entries.insert(at, entry);
    return true;
}

bool FiledShapeList::erase(const SpatialObject2D* shape) {
    std::vector<Entry>::const_iterator at = find(shape);
    if (at == entries.end() || at->shape != shape) return false;
    entries.erase(at);
    return true;
}

bool FiledShapeList::contains(const SpatialObject2D* shape) const {
    std::vector<Entry>::const_iterator at = find(shape);
    return at != entries.end() && at->shape == shape;
}

void FiledShapeList::clear() { entries.clear(); }

void FiledShapeList::appendEntries(std::vector<Entry>& target) const {
    target.insert(target.end(), entries.begin(), entries.end());
}

bool FiledShapeList::mayMatch(const Entry& entry, const ShapeQuery& query) const {
    // Every relation but "any" needs the bounds to meet.
    return query.relation == Any || entry.bounds.overlaps(query.bounds);
}

bool FiledShapeList::matches(const std::weak_ptr<SpatialObject2D>& reference, const ShapeQuery& query) const {
    // BoundsOverlap is the bounds test itself.
    if (query.relation == Any || query.relation == BoundsOverlap) return true;
    return spatialRelationHolds(reference, query.shape, query.relation);
}

// The walks below test the filed bounds first, then ask the filter, then the
// shape's own rules. They go by index and copy each reference before handing
// it on, so that an operator that lets a shape die (and so leave this list)
// cannot pull the walk out from under itself.

bool FiledShapeList::queryAny(const ShapeQuery& query) const {
    if (query.relation == Any && !query.filter) return !entries.empty();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!mayMatch(entries[i], query)) continue;
        const std::weak_ptr<SpatialObject2D>& reference = entries[i].reference;
        if (query.filter && !query.filter->accepts(reference)) continue;
        if (matches(reference, query)) return true;
    }
    return false;
}

void FiledShapeList::query(const ShapeQuery& query, SpatialOperator& op) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!mayMatch(entries[i], query)) continue;
        std::weak_ptr<SpatialObject2D> reference = entries[i].reference;
        if (query.filter && !query.filter->accepts(reference)) continue;
        if (matches(reference, query)) op.applyWeak(reference);
    }
}

void FiledShapeList::forEach(SpatialOperator& op, SpatialFilter* filter) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::weak_ptr<SpatialObject2D> reference = entries[i].reference;
        if (!filter || filter->accepts(reference)) op.applyWeak(reference);
    }
}

void FiledShapeList::offerRay(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        double entry = 0.0;
        if (!rayEntersBounds(op.getRay(), entries[i].bounds, &entry)) continue;
        std::weak_ptr<SpatialObject2D> reference = entries[i].reference;
        if (!filter || filter->accepts(reference)) op.applyWeak(reference);
    }
}

void FiledShapeList::offerNearest(SpatialObjectNearest& op, SpatialFilter* filter) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (op.hasResult() && squaredDistanceToBounds(op.getPoint(), entries[i].bounds) >
                                  op.getSquaredDistance() * (1.0 + pruningSlack)) {
            continue;
        }
        std::weak_ptr<SpatialObject2D> reference = entries[i].reference;
        if (!filter || filter->accepts(reference)) op.applyWeak(reference);
    }
}

}  // namespace Spatial
}  // namespace Project
