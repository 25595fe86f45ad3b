#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/spatial/AlignedBox2D.h"
#include "geometry/spatial/BSPTree1D.h"
#include "geometry/spatial/BSPTreeNode.h"
#include "geometry/spatial/FiledShapeList.h"
#include "geometry/spatial/SpatialContainer2D.h"

namespace Project {
namespace Spatial {

// A space-partition tree over a box that files each shape by its
// axis-aligned bounds. Every node is itself a container: it holds the shapes
// that fit neither half of its box (they straddle its split line) in a
// container of its own and halves its box across the longer side when it gets
// crowded (a leaf splits at the insertion that brings it to maxObjects
// shapes), down to boxes whose longer side is shorter than minExtent. A node
// whose own shapes reach straddleLimit keeps them in a 1-D tree along its
// split line, and goes back to a set below half that (a negative limit keeps
// the set). The root accepts every shape, also shapes outside its box.
//
// Only the root tracks its shapes, and it keeps every shape filed through any
// change of the shape (see BSPTree1D).
//
// Queries visit the nodes the query shape reaches; a node wholly inside the
// query shape hands over its whole subtree without testing each shape where
// that gives the same answer (Intersects, BoundsOverlap and Any). Any yields
// the shapes of the nodes the query reaches, not every shape. Ray casts visit
// the nearer half first, so that the shortened ray can spare the other;
// nearest-point queries skip halves farther than the best shape so far.
class BSPTree2D final : public BSPTreeNode<BSPTree2D> {
public:
    // A root over a copy of the box.
    BSPTree2D(const AlignedBox2D& box, std::uint32_t maxObjects, double minExtent, int straddleLimit);
    BSPTree2D(const BSPTree2D&) = delete;
    BSPTree2D& operator=(const BSPTree2D&) = delete;
    ~BSPTree2D() override;

    // Gives the tree new bounds, filing every shape again unless the tree is
    // a single leaf with a set.
    void setBounds(const AlignedBox2D& box);

    const AlignedBox2D& getBounds() const;
    // The coordinate halved by a split: 0 x, 1 y.
    int getAxis() const;
    bool canSplitNode() const;
    // The shapes this node holds itself, and whether they are in a 1-D tree.
    std::uint32_t getOwnCount() const { return ownIsTree ? ownLine->size() : ownList.size(); }
    bool isOwnTree() const;

    // A root refuses a shape it already holds.
    bool insert(const std::weak_ptr<SpatialObject2D>& object) override;

    bool queryAnyObject(const SpatialObject2D& query, SpatialRelation relation, SpatialFilter* filter) const override;
    void queryObjects(const SpatialObject2D& query, SpatialRelation relation, SpatialOperator& op,
                      SpatialFilter* filter) const override;
    void forEachObject(SpatialOperator& op, SpatialFilter* filter) const override;
    void queryRayObjects(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const override;
    void queryNearestObjects(SpatialObjectNearest& op, SpatialFilter* filter) const override;

private:
    friend class BSPTreeNode<BSPTree2D>;

    // A node below the root.
    BSPTree2D(const AlignedBox2D& box, std::uint32_t maxObjects, double minExtent, int straddleLimit,
              int depth);

    void chooseAxis();
    // How the query stands to this node's box: 0 apart, 1 the query contains
    // the box, 2 they meet.
    SpatialObjectRelation relationToBox(const ShapeQuery& query) const;
    // Whether the query may find anything in the lower or upper half of a
    // split node, asked without reaching the half: every relation but "any"
    // needs the query's bounds to meet the half's box, which they cannot
    // when they miss it along the split axis.
    bool reachesLowerHalf(const ShapeQuery& query) const {
        return query.relation == Any || query.bounds.min(axis) <= middle;
    }
    bool reachesUpperHalf(const ShapeQuery& query) const {
        return query.relation == Any || query.bounds.max(axis) >= middle;
    }
    bool anyIn(const ShapeQuery& query) const;
    void collectIn(const ShapeQuery& query, SpatialOperator& op) const;
    void rayIn(SpatialObjectRayFirstHit& op, SpatialFilter* filter) const;
    void nearestIn(SpatialObjectNearest& op, SpatialFilter* filter) const;

    // What the node bookkeeping asks of a node.
    bool fits(const FiledBounds& extent) const { return box.contains(extent); }
    std::unique_ptr<BSPTree2D> makeChild(int index) const;
    bool addOwn(const Entry& entry);
    void keepOwn(const Entry& entry);
    bool eraseOwn(const SpatialObject2D* object);
    bool ownContains(const SpatialObject2D* object) const;
    void appendOwnEntries(std::vector<Entry>& target) const;
    void clearOwn();
    void settleOwn() { updateOwnContainer(); }
    // Turns the own set into a 1-D tree when it reaches straddleLimit, and
    // back below half that.
    void updateOwnContainer();

    // What a query reads of every node it visits comes first, next to the
    // bookkeeping's counts and flags, so that a visit touches few cache lines.
    FiledBounds box;  // the node's box, as plain numbers for pruning
    bool ownIsTree;
    int axis;
    // The node's own shapes: in ownList, or in ownLine while ownIsTree.
    FiledShapeList ownList;
    std::unique_ptr<BSPTree1D> ownLine;
    int straddleLimit;
    AlignedBox2D bounds;  // the same box as a shape, for shape relations
};

}  // namespace Spatial
}  // namespace Project
