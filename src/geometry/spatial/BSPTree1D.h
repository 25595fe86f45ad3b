#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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
class BSPTree1D : public SpatialContainer2D {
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
    bool isLeaf() const;
    int getDepth() const;
    // Null for a leaf; index 0 the lower half, 1 the upper.
    const BSPTree1D* getChild(int index) const;
    // The shapes this node holds itself.
    std::uint32_t getOwnCount() const;

    std::uint32_t size() const override;
    // A root refuses a shape it already holds.
    bool insert(const std::weak_ptr<SpatialObject2D>& object) override;
    bool containsObject(const SpatialObject2D* object) const override;
    bool erase(const SpatialObject2D* object) override;
    void clearObjects() override;

    bool queryAnyObject(const SpatialObject2D& query, SpatialRelation relation, SpatialFilter* filter) const override;
    void queryObjects(const SpatialObject2D& query, SpatialRelation relation, SpatialOperator& op,
                      SpatialFilter* filter) const override;
    void forEachObject(SpatialOperator& op, SpatialFilter* filter) const override;
    void queryRayObjects(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const override;
    void queryNearestObjects(SpatialObjectNearest& op, SpatialFilter* filter) const override;

private:
    friend class BSPTree2D;  // keeps one of these for its straddling shapes
    typedef FiledShapeList::Entry Entry;

    // A node below the root.
    BSPTree1D(int axis, double low, double high, std::uint32_t maxObjects, double minExtent, int depth);

    void deriveSplitPermission();
    bool containsExtent(double min, double max) const;
    bool overlapsExtent(double min, double max) const;
    // At the root: files a shape not yet held.
    bool insertEntry(const Entry& entry);
    bool insertInto(const Entry& entry);
    void split();
    bool removeFrom(const SpatialObject2D* object, double min, double max);
    // Takes the shape out wherever it is filed; for shapes that changed
    // without telling the tree.
    bool removeAnywhere(const SpatialObject2D* object);
    void collapse();
    void dropChildren();
    // Drops every filed shape; shapes in mid-change stay pending in the base.
    void forgetAll();
    void appendEntries(std::vector<Entry>& target) const;

    bool anyIn(const ShapeQuery& query) const;
    void collectIn(const ShapeQuery& query, SpatialOperator& op) const;
    void rayIn(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const;
    void nearestIn(SpatialObjectNearest& op, SpatialFilter* filter) const;

    int axis;
    double low;
    double high;
    int childCount;  // shapes held in the two subtrees
    std::uint32_t maxObjects;
    int depth;
    double minExtent;
    bool root;
    bool leaf;
    bool canSplit;
    std::unique_ptr<BSPTree1D> children[2];
    FiledShapeList own;
};

}  // namespace Spatial
}  // namespace Project
