#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/spatial/BSPTreeNode.h"
#include "geometry/spatial/FiledShapeList.h"
#include "geometry/spatial/SpatialContainer2D.h"

namespace Project {
namespace Spatial {

// A space-partition tree over an interval of one axis (0 x, 1 y) that files
// each shape by its extent along that axis. Every node is itself a container:
// it holds the shapes that fit neither half of its interval in a set of its
// own and halves its interval when it gets crowded (a leaf splits at the
// insertion that brings it to maxObjects shapes), down to intervals shorter
// than minExtent. The root accepts every shape, also shapes outside its
// interval; a node below never takes a shape that does not fit it.
//
// Only the root tracks its shapes. It keeps every shape filed through any
// change of the shape: a shape about to change is taken out under its old
// extent and filed again under its new one, whatever the tree's shape in
// between (taking it out may merge the root's children back into it).
//
// Queries visit only the nodes whose interval the query shape's extent, the
// ray's span or the nearest-point range reaches (the root's own shapes are
// always visited). Any therefore yields the shapes of the nodes
// the query reaches, not every shape.
class BSPTree1D final : public BSPTreeNode<BSPTree1D> {
public:
    // A root over the interval between a and b (either order).
    BSPTree1D(int axis, double a, double b, std::uint32_t maxObjects, double minExtent);
    BSPTree1D(const BSPTree1D&) = delete;
    BSPTree1D& operator=(const BSPTree1D&) = delete;
    ~BSPTree1D() override;

    // Gives the tree a new interval, filing every shape again when it has
    // split. Whether a node may split is derived again from the new interval.
    void setRange(double a, double b);

    int getAxis() const;
    double getLow() const;
    double getHigh() const;
    // The shapes this node holds itself.
    std::uint32_t getOwnCount() const { return own.size(); }

    // A root refuses a shape it already holds.
    bool insert(const std::weak_ptr<SpatialObject2D>& object) override;

    bool queryAnyObject(const SpatialObject2D& query, SpatialRelation relation, SpatialFilter* filter) const override;
    void queryObjects(const SpatialObject2D& query, SpatialRelation relation, SpatialOperator& op,
                      SpatialFilter* filter) const override;
    void forEachObject(SpatialOperator& op, SpatialFilter* filter) const override;
    void queryRayObjects(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const override;
    void queryNearestObjects(SpatialObjectNearest& op, SpatialFilter* filter) const override;

private:
    friend class BSPTreeNode<BSPTree1D>;
    friend class BSPTree2D;  // keeps one of these for its straddling shapes

    // A node below the root.
    BSPTree1D(int axis, double low, double high, std::uint32_t maxObjects, double minExtent, int depth);

    bool containsExtent(double min, double max) const;
    bool overlapsExtent(double min, double max) const;
    // At the root: files a shape not yet held.
    bool insertEntry(const Entry& entry);

    // What the node bookkeeping asks of a node.
    bool fits(const FiledBounds& extent) const { return containsExtent(extent.min(axis), extent.max(axis)); }
    std::unique_ptr<BSPTree1D> makeChild(int index) const;
    bool addOwn(const Entry& entry) { return own.add(entry); }
    void keepOwn(const Entry& entry) { own.add(entry); }
    bool eraseOwn(const SpatialObject2D* object) { return own.erase(object); }
    bool ownContains(const SpatialObject2D* object) const { return own.contains(object); }
    void appendOwnEntries(std::vector<Entry>& target) const { own.appendEntries(target); }
    void clearOwn() { own.clear(); }
    void settleOwn() {}

    bool anyIn(const ShapeQuery& query) const;
    void collectIn(const ShapeQuery& query, SpatialOperator& op) const;
    void rayIn(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const;
    void nearestIn(SpatialObjectNearest& op, SpatialFilter* filter) const;

    int axis;
    double low;
    double high;
    FiledShapeList own;
};

}  // namespace Spatial
}  // namespace Project
