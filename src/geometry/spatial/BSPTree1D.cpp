#include "geometry/spatial/BSPTree1D.h"

#include <cmath>

#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

typedef std::weak_ptr<SpatialObject2D> ObjectReference;

namespace {

// Nodes this deep never split. Halving this often leaves cells far smaller
// than anything the game measures; the bound only keeps a tree built with a
// minimum extent of 0 (or many equal shapes) from splitting without end.
const int deepestSplit = 64;

}  // namespace

BSPTree1D::BSPTree1D(int axis, double a, double b, std::uint32_t maxObjects, double minExtent)
    : BSPTree1D(axis, std::fmin(a, b), std::fmax(a, b), maxObjects, minExtent, 0) {
    root = true;
}

BSPTree1D::BSPTree1D(int axis, double low, double high, std::uint32_t maxObjects, double minExtent,
                     int depth)
    : axis(axis == 0 ? 0 : 1),
      low(low),
      high(high),
      childCount(0),
      maxObjects(maxObjects),
      depth(depth),
      minExtent(minExtent),
      root(false),
      leaf(true),
      canSplit(false) {
    deriveSplitPermission();
}

BSPTree1D::~BSPTree1D() { clear(); }

void BSPTree1D::deriveSplitPermission() {
    double mid = (low + high) / 2;
    // The halves must be smaller than the node, or splitting gains nothing.
    canSplit = high - low >= minExtent && depth < deepestSplit && low < mid && mid < high;
}

void BSPTree1D::setRange(double a, double b) {
    std::vector<Entry> shapes;
    if (!leaf) {
        appendEntries(shapes);
        forgetAll();
    }
    low = std::fmin(a, b);
    high = std::fmax(a, b);
    deriveSplitPermission();
    for (const Entry& entry : shapes) insertInto(entry);
}

int BSPTree1D::getAxis() const { return axis; }

double BSPTree1D::getLow() const { return low; }

double BSPTree1D::getHigh() const { return high; }

bool BSPTree1D::isLeaf() const { return leaf; }

int BSPTree1D::getDepth() const { return depth; }

const BSPTree1D* BSPTree1D::getChild(int index) const { return leaf ? nullptr : children[index != 0].get(); }

std::uint32_t BSPTree1D::getOwnCount() const { return own.size(); }

// --- Filing ---

std::uint32_t BSPTree1D::size() const { return own.size() + static_cast<std::uint32_t>(childCount); }

bool BSPTree1D::containsExtent(double min, double max) const { return low <= min && high >= max; }

bool BSPTree1D::overlapsExtent(double min, double max) const { return low <= max && high >= min; }

bool BSPTree1D::insert(const ObjectReference& object) {
    std::shared_ptr<SpatialObject2D> shape = object.lock();
    if (!shape) return false;
    return insertEntry(Entry{shape.get(), object, FiledBounds::of(*shape)});
}

bool BSPTree1D::insertEntry(const Entry& entry) {
    // A shape is taken once: filed again by a different extent it would
    // otherwise land in a second node.
    if (containsObject(entry.shape)) return false;
    return insertInto(entry);
}

bool BSPTree1D::insertInto(const Entry& entry) {
    double min = entry.bounds.min(axis);
    double max = entry.bounds.max(axis);
    if (!root && !containsExtent(min, max)) return false;
    if (leaf) {
        if (!canSplit || size() + 1 < maxObjects) return own.add(entry);
        split();
    }
    for (int i = 0; i < 2; ++i) {
        if (children[i]->insertInto(entry)) {
            ++childCount;
            return true;
        }
    }
    // It straddles the middle, or lies outside the root's interval.
    return own.add(entry);
}

void BSPTree1D::split() {
    double mid = (low + high) / 2;
    children[0].reset(new BSPTree1D(axis, low, mid, maxObjects, minExtent, depth + 1));
    children[1].reset(new BSPTree1D(axis, mid, high, maxObjects, minExtent, depth + 1));
    children[0]->stopTracking();
    children[1]->stopTracking();
    childCount = 0;
    leaf = false;

    std::vector<Entry> shapes;
    own.appendEntries(shapes);
    own.clear();
    for (const Entry& entry : shapes) insertInto(entry);
}

// --- Removal ---

bool BSPTree1D::erase(const SpatialObject2D* object) {
    if (!object) return false;
    // The caller takes a shape out before changing it, so its extent now is
    // the one it was filed by.
    if (removeFrom(object, object->getMin(axis), object->getMax(axis))) return true;
    return root && removeAnywhere(object);
}

bool BSPTree1D::removeFrom(const SpatialObject2D* object, double min, double max) {
    if (isEmpty()) return false;
    if (!root && !containsExtent(min, max)) return false;
    if (!leaf) {
        for (int i = 0; i < 2; ++i) {
            if (children[i]->removeFrom(object, min, max)) {
                collapse();
                return true;
            }
        }
    }
    return own.erase(object);
}

bool BSPTree1D::removeAnywhere(const SpatialObject2D* object) {
    if (isEmpty()) return false;
    if (!leaf) {
        for (int i = 0; i < 2; ++i) {
            if (children[i]->removeAnywhere(object)) {
                collapse();
                return true;
            }
        }
    }
    return own.erase(object);
}

void BSPTree1D::collapse() {
    --childCount;
    if (childCount > 0 && size() >= maxObjects / 2) return;
    std::vector<Entry> shapes;
    children[0]->appendEntries(shapes);
    children[1]->appendEntries(shapes);
    dropChildren();
    for (const Entry& entry : shapes) own.add(entry);
}

void BSPTree1D::dropChildren() {
    children[0].reset();
    children[1].reset();
    leaf = true;
    childCount = 0;
}

void BSPTree1D::forgetAll() {
    if (!leaf) dropChildren();
    own.clear();
}

void BSPTree1D::appendEntries(std::vector<Entry>& target) const {
    if (!leaf) {
        children[0]->appendEntries(target);
        children[1]->appendEntries(target);
    }
    own.appendEntries(target);
}

bool BSPTree1D::containsObject(const SpatialObject2D* object) const {
    if (!object || isEmpty()) return false;
    if (!root && !containsExtent(object->getMin(axis), object->getMax(axis))) return false;
    if (!leaf && (children[0]->containsObject(object) || children[1]->containsObject(object))) return true;
    return own.contains(object);
}

void BSPTree1D::clearObjects() { forgetAll(); }

// --- Queries ---

bool BSPTree1D::queryAnyObject(const SpatialObject2D& query, SpatialRelation relation, SpatialFilter* filter) const {
    return anyIn(ShapeQuery{query, relation, FiledBounds::of(query), filter});
}

bool BSPTree1D::anyIn(const ShapeQuery& query) const {
    if (isEmpty()) return false;
    if (!root && !overlapsExtent(query.bounds.min(axis), query.bounds.max(axis))) return false;
    if (!leaf && (children[0]->anyIn(query) || children[1]->anyIn(query))) return true;
    return own.queryAny(query);
}

void BSPTree1D::queryObjects(const SpatialObject2D& query, SpatialRelation relation, SpatialOperator& op,
                             SpatialFilter* filter) const {
    collectIn(ShapeQuery{query, relation, FiledBounds::of(query), filter}, op);
}

void BSPTree1D::collectIn(const ShapeQuery& query, SpatialOperator& op) const {
    if (isEmpty()) return;
    if (!root && !overlapsExtent(query.bounds.min(axis), query.bounds.max(axis))) return;
    if (!leaf) {
        children[0]->collectIn(query, op);
        children[1]->collectIn(query, op);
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

void BSPTree1D::rayIn(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const {
    if (isEmpty()) return;
    const Math::Ray2D& ray = op.getRay();
    if (!root && ray.hasMin() && ray.hasMax()) {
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
    if (isEmpty()) return;
    if (!root && op.hasResult()) {
        double p = op.getPoint().component(axis);
        // Widened a little so that rounding in the square root never skips
        // a node at exactly the best distance.
        double d = op.getDistance() * (1 + pruningSlack);
        if (!overlapsExtent(p - d, p + d)) return;
    }
    own.offerNearest(op, filter);
    if (!leaf) {
        children[0]->nearestIn(op, filter);
        children[1]->nearestIn(op, filter);
    }
}

}  // namespace Spatial
}  // namespace Project
