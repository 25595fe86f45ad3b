/*
 * Files shapes in a binary tree that splits one axis: 0 means x, any other value is stored as 1.
 * Each node covers [low, high], holds its own entries and, when it is not a leaf, has two children
 * splitting at middle. Filing goes through insertEntry and the node logic in BSPTreeNode, which
 * builds children with makeChild. Every query walks down from the root and skips a node whose
 * extent on the axis misses the query's extent, ray or search distance. The root never makes this
 * test.
 */
#include "geometry/spatial/BSPTree1D.h"

#include <cmath>

#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

typedef std::weak_ptr<SpatialObject2D> ObjectReference;

// Orders the two ends and starts at depth 0. Only a node made this way is a root.
BSPTree1D::BSPTree1D(int axis, double a, double b, std::uint32_t maxObjects, double minExtent)
    : BSPTree1D(axis, std::fmin(a, b), std::fmax(a, b), maxObjects, minExtent, 0) {
    root = true;
}

BSPTree1D::BSPTree1D(int axis, double low, double high, std::uint32_t maxObjects, double minExtent,
                     int depth)
    : BSPTreeNode(maxObjects, minExtent, depth), axis(axis == 0 ? 0 : 1), low(low), high(high) {
    deriveSplitPermission(low, high);
}

BSPTree1D::~BSPTree1D() { clear(); }

// A split tree is emptied and every entry filed again under the new range. A leaf keeps its
// entries as they are, since there are no children to divide them among.
void BSPTree1D::setRange(double a, double b) {
    std::vector<Entry> shapes;
    if (!leaf) {
        appendEntries(shapes);
        forgetAll();
    }
    low = std::fmin(a, b);
    high = std::fmax(a, b);
    deriveSplitPermission(low, high);
    for (const Entry& entry : shapes) insertInto(entry);
}

int BSPTree1D::getAxis() const { return axis; }

double BSPTree1D::getLow() const { return low; }

double BSPTree1D::getHigh() const { return high; }

// --- Filing ---

bool BSPTree1D::containsExtent(double min, double max) const { return low <= min && high >= max; }

bool BSPTree1D::overlapsExtent(double min, double max) const { return low <= max && high >= min; }

bool BSPTree1D::insert(const ObjectReference& object) {
    std::shared_ptr<SpatialObject2D> shape = object.lock();
    // An expired reference files nothing and gives false.
    if (!shape) return false;
    return insertEntry(Entry{shape.get(), object, FiledBounds::of(*shape)});
}

bool BSPTree1D::insertEntry(const Entry& entry) {
    // A shape is taken once: filed again by a different extent it would
    // otherwise land in a second node.
    if (containsObject(entry.shape)) return false;
    return insertInto(entry);
}

std::unique_ptr<BSPTree1D> BSPTree1D::makeChild(int index) const {
    // The halves share middle as their common end, so an extent touching middle can reach both.
    return std::unique_ptr<BSPTree1D>(index == 0
                                          ? new BSPTree1D(axis, low, middle, maxObjects, minExtent, depth + 1)
                                          : new BSPTree1D(axis, middle, high, maxObjects, minExtent, depth + 1));
}

// --- Queries ---

bool BSPTree1D::queryAnyObject(const SpatialObject2D& query, SpatialRelation relation, SpatialFilter* filter) const {
    return anyIn(ShapeQuery{query, relation, FiledBounds::of(query), filter});
}

bool BSPTree1D::anyIn(const ShapeQuery& query) const {
    if (holdsNothing()) return false;
    // For example, on x with middle 5, a query spanning 4..6 visits both children, while 6..8
    // visits only child 1.
    const double min = query.bounds.min(axis), max = query.bounds.max(axis);
    if (!root && !overlapsExtent(min, max)) return false;
    // A half the query's extent misses is not visited at all.
    if (!leaf && ((min <= middle && children[0]->anyIn(query)) || (max >= middle && children[1]->anyIn(query)))) {
        return true;
    }
    return own.queryAny(query);
}

void BSPTree1D::queryObjects(const SpatialObject2D& query, SpatialRelation relation, SpatialOperator& op,
                             SpatialFilter* filter) const {
    collectIn(ShapeQuery{query, relation, FiledBounds::of(query), filter}, op);
}

void BSPTree1D::collectIn(const ShapeQuery& query, SpatialOperator& op) const {
    if (holdsNothing()) return;
    const double min = query.bounds.min(axis), max = query.bounds.max(axis);
    if (!root && !overlapsExtent(min, max)) return;
    if (!leaf) {
        // A half the query's extent misses is not visited at all.
        if (min <= middle) children[0]->collectIn(query, op);
        if (max >= middle) children[1]->collectIn(query, op);
    }
    own.query(query, op);
}

void BSPTree1D::forEachObject(SpatialOperator& op, SpatialFilter* filter) const {
    if (!leaf) {
        children[0]->forEachObject(op, filter);
        children[1]->forEachObject(op, filter);
    }
    own.forEach(op, filter);
}

void BSPTree1D::queryRayObjects(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const { rayIn(op, filter); }

// Entries at this node are offered before the children's. A ray without both ends cannot be
// bounded on the axis, so every node is visited.
void BSPTree1D::rayIn(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const {
    if (holdsNothing()) return;
    const Math::Ray2D& ray = op.getRay();
    if (!root && ray.hasMin() && ray.hasMax()) {
        // The coordinates of the ray's two ends on this axis; their span is the ray's extent here.
        double a = ray.pointAt(ray.getMin()).component(axis);
        double b = ray.pointAt(ray.getMax()).component(axis);
        // Widened a little: the ray's end points are rounded.
        double slack = pruningSlack * (1.0 + std::fmax(std::fabs(a), std::fabs(b)));
        if (!overlapsExtent(std::fmin(a, b) - slack, std::fmax(a, b) + slack)) return;
    }
    own.offerRay(op, filter);
    if (!leaf) {
        children[0]->rayIn(op, filter);
        children[1]->rayIn(op, filter);
    }
}

void BSPTree1D::queryNearestObjects(SpatialObjectNearest& op, SpatialFilter* filter) const {
    nearestIn(op, filter);
}

void BSPTree1D::nearestIn(SpatialObjectNearest& op, SpatialFilter* filter) const {
    if (holdsNothing()) return;
    // Pruning starts once a result exists. For example, a point at 10 with best distance 2 skips a
    // node covering 0..5.
    if (!root && op.hasResult()) {
        double p = op.getPoint().component(axis);
        // Widened a little so that rounding in the square root never skips
        // a node at exactly the best distance.
        double d = op.getDistance() * (1 + pruningSlack);
        if (!overlapsExtent(p - d, p + d)) return;
    }
    // The children run their distance test after this node's entries are offered, so a closer
    // result found here narrows their test.
    own.offerNearest(op, filter);
    if (!leaf) {
        children[0]->nearestIn(op, filter);
        children[1]->nearestIn(op, filter);
    }
}

}  // namespace Spatial
}  // namespace Project
