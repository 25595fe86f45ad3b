#include "geometry/spatial/FiledShapeList.h"

#include <algorithm>
#include <functional>

#include "geometry/spatial/SpatialObject2D.h"
#include "geometry/spatial/SpatialRelation.h"

namespace Project {
namespace Spatial {

namespace {

// FiledBounds::overlaps with all four comparisons made (& rather than &&):
// a walk over a node's shapes meets overlaps and misses in no order a branch
// predictor could learn, and this leaves it nothing to predict.
inline bool boundsMeet(const FiledBounds& a, const FiledBounds& b) {
    return (a.minX <= b.maxX) & (a.maxX >= b.minX) & (a.minY <= b.maxY) & (a.maxY >= b.minY);
}

}  // namespace

FiledShapeList::FiledShapeList() = default;

std::size_t FiledShapeList::find(const SpatialObject2D* shape) const {
    return std::lower_bound(shapes.begin(), shapes.end(), shape, std::less<const SpatialObject2D*>()) -
           shapes.begin();
}

bool FiledShapeList::add(const Entry& entry) {
    const std::size_t at = find(entry.shape);
    if (at < shapes.size() && shapes[at] == entry.shape) return false;
    shapes.insert(shapes.begin() + at, entry.shape);
    bounds.insert(bounds.begin() + at, entry.bounds);
    references.insert(references.begin() + at, entry.reference);
    return true;
}

bool FiledShapeList::erase(const SpatialObject2D* shape) {
    const std::size_t at = find(shape);
    if (at >= shapes.size() || shapes[at] != shape) return false;
    shapes.erase(shapes.begin() + at);
    bounds.erase(bounds.begin() + at);
    references.erase(references.begin() + at);
    return true;
}

bool FiledShapeList::contains(const SpatialObject2D* shape) const {
    const std::size_t at = find(shape);
    return at < shapes.size() && shapes[at] == shape;
}

void FiledShapeList::clear() {
    shapes.clear();
    bounds.clear();
    references.clear();
}

void FiledShapeList::appendEntries(std::vector<Entry>& target) const {
    target.reserve(target.size() + shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) target.push_back(Entry{shapes[i], references[i], bounds[i]});
}

bool FiledShapeList::matches(std::size_t index, const ShapeQuery& query) const {
    // BoundsOverlap is the bounds test itself.
    if (query.relation == Any || query.relation == BoundsOverlap) return true;
    return spatialRelationHolds(references[index], query.shape, query.relation);
}

// The walks below test the filed bounds first (every relation but "any"
// needs them to meet), then ask the filter, then the shape's own rules. They
// hand on the reference held here rather than a copy: a copy would reach into
// every found shape's control block, which is most of a walk that only
// counts or collects. Operators and filters never change the list they are
// handed from (see SpatialContainer2D); the walks still go by index and check
// the size on every round, so that one that broke the rule could not make
// them read past the end.

bool FiledShapeList::queryAny(const ShapeQuery& query) const {
    if (query.relation == Any) {
        if (!query.filter) return !shapes.empty();
        for (std::size_t i = 0; i < references.size(); ++i) {
            if (query.filter->accepts(references[i])) return true;
        }
        return false;
    }
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (!boundsMeet(bounds[i], query.bounds)) continue;
        if (query.filter && !query.filter->accepts(references[i])) continue;
        if (i < references.size() && matches(i, query)) return true;
    }
    return false;
}

void FiledShapeList::query(const ShapeQuery& query, SpatialOperator& op) const {
    if (query.relation == Any) {
        forEach(op, query.filter);
        return;
    }
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (!boundsMeet(bounds[i], query.bounds)) continue;
        if (query.filter && !query.filter->accepts(references[i])) continue;
        if (i < references.size() && matches(i, query)) op.applyWeak(references[i]);
    }
}

void FiledShapeList::forEach(SpatialOperator& op, SpatialFilter* filter) const {
    for (std::size_t i = 0; i < references.size(); ++i) {
        if (!filter || filter->accepts(references[i])) {
            if (i < references.size()) op.applyWeak(references[i]);
        }
    }
}

void FiledShapeList::offerRay(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const {
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        double entry = 0.0;
        if (!rayEntersBounds(op.getRay(), bounds[i], &entry)) continue;
        if (!filter || filter->accepts(references[i])) {
            if (i < references.size()) op.applyWeak(references[i]);
        }
    }
}

void FiledShapeList::offerNearest(SpatialObjectNearest& op, SpatialFilter* filter) const {
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (op.hasResult() &&
            squaredDistanceToBounds(op.getPoint(), bounds[i]) > op.getSquaredDistance() * (1.0 + pruningSlack)) {
            continue;
        }
        if (!filter || filter->accepts(references[i])) {
            if (i < references.size()) op.applyWeak(references[i]);
        }
    }
}

}  // namespace Spatial
}  // namespace Project
