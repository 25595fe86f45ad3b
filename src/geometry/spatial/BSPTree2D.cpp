#include "geometry/spatial/BSPTree2D.h"

#include <cmath>

#include "geometry/spatial/SpatialObject2D.h"

namespace Project {
namespace Spatial {

using Math::Vector2;

typedef std::weak_ptr<SpatialObject2D> ObjectReference;

namespace {

// The relations for which every shape of a node wholly inside the query shape
// is a match without testing it. Containment (QueryContainsObject,
// ObjectContainsQuery) and centre tests (QueryContainsCenter) are decided by
// the shapes' own rules, which a box cannot stand for.
bool nodeInsideAnswersAll(SpatialRelation relation) {
    return relation == Intersects || relation == BoundsOverlap || relation == Any;
}

}  // namespace

BSPTree2D::BSPTree2D(const AlignedBox2D& box, std::uint32_t maxObjects, double minExtent, int straddleLimit)
    : BSPTree2D(box, maxObjects, minExtent, straddleLimit, 0) {
    root = true;
}

BSPTree2D::BSPTree2D(const AlignedBox2D& box, std::uint32_t maxObjects, double minExtent, int straddleLimit,
                     int depth)
    : BSPTreeNode(maxObjects, minExtent, depth),
      box(FiledBounds::of(box)),
      ownIsTree(false),
      axis(1),
      straddleLimit(straddleLimit),
      bounds(box) {
    chooseAxis();
}

BSPTree2D::~BSPTree2D() { clear(); }

void BSPTree2D::chooseAxis() {
    // The longer side is the one halved; a square node splits along y.
    double width = box.maxX - box.minX;
    double height = box.maxY - box.minY;
    axis = height < width ? 0 : 1;
    deriveSplitPermission(box.min(axis), box.max(axis));
}

void BSPTree2D::setBounds(const AlignedBox2D& newBounds) {
    std::vector<Entry> shapes;
    if (!leaf || ownIsTree) {
        appendEntries(shapes);
        forgetAll();
    }
    bounds.setToBoundsOf(newBounds);
    box = FiledBounds::of(bounds);
    chooseAxis();
    for (const Entry& entry : shapes) insertInto(entry);
}

const AlignedBox2D& BSPTree2D::getBounds() const { return bounds; }

int BSPTree2D::getAxis() const { return axis; }

bool BSPTree2D::canSplitNode() const { return canSplit; }

bool BSPTree2D::isOwnTree() const { return ownIsTree; }

// --- Filing ---

bool BSPTree2D::insert(const ObjectReference& object) {
    std::shared_ptr<SpatialObject2D> shape = object.lock();
    if (!shape) return false;
    // A shape is taken once: filed again by different bounds it would
    // otherwise land in a second node.
    if (root && containsObject(shape.get())) return false;
    return insertInto(Entry{shape.get(), object, FiledBounds::of(*shape)});
}

std::unique_ptr<BSPTree2D> BSPTree2D::makeChild(int index) const {
    // The lower half runs from the minimum corner to the middle on the split
    // axis, the upper half from the maximum corner back to the middle.
    Vector2 corner = index == 0 ? bounds.getMinCorner() : bounds.getMaxCorner();
    Vector2 midCorner = index == 0 ? bounds.getMaxCorner() : bounds.getMinCorner();
    midCorner.setComponent(axis, middle);
    return std::unique_ptr<BSPTree2D>(
        new BSPTree2D(AlignedBox2D(corner, midCorner), maxObjects, minExtent, straddleLimit, depth + 1));
}

bool BSPTree2D::addOwn(const Entry& entry) {
    bool added = ownIsTree ? ownLine->insertEntry(entry) : ownList.add(entry);
    if (added) updateOwnContainer();
    return added;
}

// The own container keeps its kind until its next change.
void BSPTree2D::keepOwn(const Entry& entry) {
    if (ownIsTree) {
        ownLine->insertEntry(entry);
    } else {
        ownList.add(entry);
    }
}

bool BSPTree2D::eraseOwn(const SpatialObject2D* object) {
    // A line tree as own searches the whole of itself when it must.
    bool erased = ownIsTree ? ownLine->erase(object) : ownList.erase(object);
    if (erased) updateOwnContainer();
    return erased;
}

bool BSPTree2D::ownContains(const SpatialObject2D* object) const {
    return ownIsTree ? ownLine->containsObject(object) : ownList.contains(object);
}

void BSPTree2D::appendOwnEntries(std::vector<Entry>& target) const {
    if (ownIsTree) {
        ownLine->appendEntries(target);
    } else {
        ownList.appendEntries(target);
    }
}

void BSPTree2D::clearOwn() {
    ownList.clear();
    // The own container keeps its kind.
    if (ownLine) ownLine->forgetAll();
}

void BSPTree2D::updateOwnContainer() {
    std::uint32_t count = getOwnCount();
    bool toTree = !ownIsTree && straddleLimit >= 0 && count >= static_cast<std::uint32_t>(straddleLimit);
    bool toSet = ownIsTree && (straddleLimit < 0 || count < static_cast<std::uint32_t>(straddleLimit / 2));
    if (!toTree && !toSet) return;

    std::vector<Entry> shapes;
    appendOwnEntries(shapes);
    if (toTree) {
        // The straddling shapes spread along the split line.
        int along = 1 - axis;
        ownLine.reset(new BSPTree1D(along, box.min(along), box.max(along), maxObjects, minExtent));
        ownLine->stopTracking();
        ownList.clear();
        for (const Entry& entry : shapes) ownLine->insertEntry(entry);
    } else {
        ownLine.reset();
        for (const Entry& entry : shapes) ownList.add(entry);
    }
    ownIsTree = toTree;
}

// --- Queries ---

SpatialObjectRelation BSPTree2D::relationToBox(const ShapeQuery& query) const {
    if (query.relation == BoundsOverlap) {
        // Matches are decided by bounds alone, so prune by bounds alone: a
        // query shape may miss a node whose box its bounds still reach.
        if (!query.bounds.overlaps(box)) return RelationApart;
        return query.bounds.contains(box) ? RelationContains : RelationIntersects;
    }
    // Nothing in the node can stand in any relation but "any" to a query
    // whose bounds miss the node's box; that much needs no shape test.
    if (query.relation != Any && !query.bounds.overlaps(box)) return RelationApart;
    return query.shape.getRelation(bounds);
}

bool BSPTree2D::queryAnyObject(const SpatialObject2D& query, SpatialRelation relation, SpatialFilter* filter) const {
    return anyIn(ShapeQuery{query, relation, FiledBounds::of(query), filter});
}

bool BSPTree2D::anyIn(const ShapeQuery& query) const {
    if (holdsNothing()) return false;
    if (!root) {
        const SpatialObjectRelation r = relationToBox(query);
        if (r == RelationApart) return false;
        if (r == RelationContains && !query.filter && nodeInsideAnswersAll(query.relation)) return true;
    }
    if (!leaf && ((reachesLowerHalf(query) && children[0]->anyIn(query)) ||
                  (reachesUpperHalf(query) && children[1]->anyIn(query)))) {
        return true;
    }
    return ownIsTree ? ownLine->anyIn(query) : ownList.queryAny(query);
}

void BSPTree2D::queryObjects(const SpatialObject2D& query, SpatialRelation relation, SpatialOperator& op,
                             SpatialFilter* filter) const {
    collectIn(ShapeQuery{query, relation, FiledBounds::of(query), filter}, op);
}

void BSPTree2D::collectIn(const ShapeQuery& query, SpatialOperator& op) const {
    if (holdsNothing()) return;
    if (!root) {
        const SpatialObjectRelation r = relationToBox(query);
        if (r == RelationApart) return;
        if (r == RelationContains && nodeInsideAnswersAll(query.relation)) {
            forEachObject(op, query.filter);
            return;
        }
    }
    if (!leaf) {
        // A half that the query's bounds miss along the split axis is apart,
        // and not visited at all.
        if (reachesLowerHalf(query)) children[0]->collectIn(query, op);
        if (reachesUpperHalf(query)) children[1]->collectIn(query, op);
    }
    if (ownIsTree) {
        ownLine->collectIn(query, op);
    } else {
        ownList.query(query, op);
    }
}

void BSPTree2D::forEachObject(SpatialOperator& op, SpatialFilter* filter) const {
    if (!leaf) {
        children[0]->forEachObject(op, filter);
        children[1]->forEachObject(op, filter);
    }
    if (ownIsTree) {
        ownLine->forEachObject(op, filter);
    } else {
        ownList.forEach(op, filter);
    }
}

void BSPTree2D::queryRayObjects(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const {
    if (holdsNothing()) return;
    rayIn(op, filter);
}

void BSPTree2D::rayIn(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const {
    if (ownIsTree) {
        ownLine->rayIn(op, filter);
    } else {
        ownList.offerRay(op, filter);
    }
    if (leaf) return;
    double entry[2] = {0.0, 0.0};
    bool hit[2];
    for (int i = 0; i < 2; ++i) {
        hit[i] = !children[i]->holdsNothing() && rayEntersBounds(op.getRay(), children[i]->box, &entry[i]);
    }
    if (!hit[0] && !hit[1]) return;
    // The nearer half first; on a tie the second.
    int first = (hit[0] && (!hit[1] || entry[0] < entry[1])) ? 0 : 1;
    int second = 1 - first;
    children[first]->rayIn(op, filter);
    // The ray may have been shortened to a hit in the first half.
    if (hit[second] && rayEntersBounds(op.getRay(), children[second]->box, &entry[second])) {
        children[second]->rayIn(op, filter);
    }
}

void BSPTree2D::queryNearestObjects(SpatialObjectNearest& op, SpatialFilter* filter) const {
    if (holdsNothing()) return;
    nearestIn(op, filter);
}

void BSPTree2D::nearestIn(SpatialObjectNearest& op, SpatialFilter* filter) const {
    if (ownIsTree) {
        ownLine->nearestIn(op, filter);
    } else {
        ownList.offerNearest(op, filter);
    }
    if (leaf) return;
    for (int i = 0; i < 2; ++i) {
        const BSPTree2D& child = *children[i];
        if (child.holdsNothing()) continue;
        // The best distance so far is read again for the second half.
        if (op.hasResult() &&
            squaredDistanceToBounds(op.getPoint(), child.box) > op.getSquaredDistance() * (1 + pruningSlack)) {
            continue;
        }
        child.nearestIn(op, filter);
    }
}

}  // namespace Spatial
}  // namespace Project
