#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/spatial/FiledBounds.h"
#include "geometry/spatial/FiledShapeList.h"
#include "geometry/spatial/SpatialContainer2D.h"

namespace Project {
namespace Spatial {

// The node bookkeeping of the space-partition trees (BSPTree1D, BSPTree2D):
// the two children, the count of shapes held below, the leaf, root and split
// flags, and the filing, removal, merging and collecting that walk them.
//
// Node is the tree class itself. It decides what fits a node and how a node
// keeps the shapes that fit neither child (its own shapes), through these
// members, which this base calls (Node makes the base a friend):
//   bool fits(const FiledBounds& extent) const     a shape of this extent fits the node
//   std::unique_ptr<Node> makeChild(int index) const    half 0 (lower) or 1 (upper)
//   bool addOwn(const Entry& entry)                 files an own shape
//   void keepOwn(const Entry& entry)                the same, keeping the container's kind
//   bool eraseOwn(const SpatialObject2D* object)
//   bool ownContains(const SpatialObject2D* object) const
//   void appendOwnEntries(std::vector<Entry>& target) const
//   void clearOwn()
//   void settleOwn()                                after a split filed the own shapes anew
//   std::uint32_t getOwnCount() const
// The calls are bound when the tree is compiled, so the walks cost what they
// would written out in each tree.
//
// A shape is filed in the deepest node it fits, the root taking what fits no
// child (also shapes outside the root's extent). A leaf splits at the
// insertion that brings it to maxObjects shapes, when it may split at all; a
// node whose subtrees lose shapes takes them back and becomes a leaf again
// once it holds fewer than maxObjects / 2 (or its subtrees none).
template <class Node>
class BSPTreeNode : public SpatialContainer2D {
public:
    bool isLeaf() const { return leaf; }
    int getDepth() const { return depth; }
    // Null for a leaf; index 0 the half at the lower coordinates, 1 the upper.
    const Node* getChild(int index) const { return leaf ? nullptr : children[index != 0].get(); }

    std::uint32_t size() const override { return heldCount(); }
    bool isEmpty() const override { return holdsNothing(); }
    bool containsObject(const SpatialObject2D* object) const override;
    bool erase(const SpatialObject2D* object) override;
    void clearObjects() override { forgetAll(); }

protected:
    typedef FiledShapeList::Entry Entry;

    // A leaf that may not split yet; the tree derives the permission.
    BSPTreeNode(std::uint32_t maxObjects, double minExtent, int depth);

    // The node may split when its extent [low, high] along the axis it halves
    // is at least minExtent, it is not too deep, and the halves are smaller
    // than the node (or splitting gains nothing).
    void deriveSplitPermission(double low, double high);
    // size() and isEmpty() bound when the tree is compiled: the walks ask
    // them of every node they visit.
    std::uint32_t heldCount() const { return node().getOwnCount() + static_cast<std::uint32_t>(childCount); }
    bool holdsNothing() const { return childCount == 0 && node().getOwnCount() == 0; }
    bool insertInto(const Entry& entry);
    void split();
    bool removeFrom(const SpatialObject2D* object, const FiledBounds& extent);
    // Takes the shape out wherever it is filed; for shapes that changed
    // without telling the tree.
    bool removeAnywhere(const SpatialObject2D* object);
    void collapse();
    void dropChildren();
    // Drops every filed shape; shapes in mid-change stay pending in the base.
    void forgetAll();
    void appendEntries(std::vector<Entry>& target) const;
    bool holds(const SpatialObject2D* object, const FiledBounds& extent) const;

    // What every visit reads first, then what only filing reads.
    int childCount;  // shapes held in the two subtrees
    bool root;
    bool leaf;
    bool canSplit;
    // Where the node's extent is halved: the upper end of child 0's extent
    // along the split axis and the lower end of child 1's. Set with the
    // permission to split.
    double middle;
    std::unique_ptr<Node> children[2];
    std::uint32_t maxObjects;
    int depth;
    double minExtent;

private:
    // Nodes this deep never split. Halving this often leaves cells far
    // smaller than anything the game measures; the bound only keeps a tree
    // built with a minimum extent of 0 (or many equal shapes) from splitting
    // without end.
    static constexpr int deepestSplit = 64;

    Node& node() { return static_cast<Node&>(*this); }
    const Node& node() const { return static_cast<const Node&>(*this); }
};

template <class Node>
BSPTreeNode<Node>::BSPTreeNode(std::uint32_t maxObjects, double minExtent, int depth)
    : childCount(0),
      root(false),
      leaf(true),
      canSplit(false),
      middle(0.0),
      maxObjects(maxObjects),
      depth(depth),
      minExtent(minExtent) {}

template <class Node>
void BSPTreeNode<Node>::deriveSplitPermission(double low, double high) {
    middle = (low + high) / 2;
    canSplit = high - low >= minExtent && depth < deepestSplit && low < middle && middle < high;
}

// --- Filing ---

template <class Node>
bool BSPTreeNode<Node>::insertInto(const Entry& entry) {
    if (!root && !node().fits(entry.bounds)) return false;
    if (leaf) {
        if (!canSplit || heldCount() + 1 < maxObjects) return node().addOwn(entry);
        split();
    }
    for (int i = 0; i < 2; ++i) {
        if (children[i]->insertInto(entry)) {
            ++childCount;
            return true;
        }
    }
    // It straddles the middle, or lies outside the root's extent.
    return node().addOwn(entry);
}

template <class Node>
void BSPTreeNode<Node>::split() {
    children[0] = node().makeChild(0);
    children[1] = node().makeChild(1);
    children[0]->stopTracking();
    children[1]->stopTracking();
    childCount = 0;
    leaf = false;

    std::vector<Entry> shapes;
    node().appendOwnEntries(shapes);
    node().clearOwn();
    for (const Entry& entry : shapes) insertInto(entry);
    node().settleOwn();
}

// --- Removal ---

template <class Node>
bool BSPTreeNode<Node>::erase(const SpatialObject2D* object) {
    if (!object) return false;
    // The caller takes a shape out before changing it, so its extent now is
    // the one it was filed by.
    if (removeFrom(object, FiledBounds::of(*object))) return true;
    return root && removeAnywhere(object);
}

template <class Node>
bool BSPTreeNode<Node>::removeFrom(const SpatialObject2D* object, const FiledBounds& extent) {
    if (holdsNothing()) return false;
    if (!root && !node().fits(extent)) return false;
    if (!leaf) {
        for (int i = 0; i < 2; ++i) {
            if (children[i]->removeFrom(object, extent)) {
                collapse();
                return true;
            }
        }
    }
    return node().eraseOwn(object);
}

template <class Node>
bool BSPTreeNode<Node>::removeAnywhere(const SpatialObject2D* object) {
    if (holdsNothing()) return false;
    if (!leaf) {
        for (int i = 0; i < 2; ++i) {
            if (children[i]->removeAnywhere(object)) {
                collapse();
                return true;
            }
        }
    }
    return node().eraseOwn(object);
}

template <class Node>
void BSPTreeNode<Node>::collapse() {
    --childCount;
    if (childCount > 0 && heldCount() >= maxObjects / 2) return;
    std::vector<Entry> shapes;
    children[0]->appendEntries(shapes);
    children[1]->appendEntries(shapes);
    dropChildren();
    for (const Entry& entry : shapes) node().keepOwn(entry);
}

template <class Node>
void BSPTreeNode<Node>::dropChildren() {
    children[0].reset();
    children[1].reset();
    leaf = true;
    childCount = 0;
}

template <class Node>
void BSPTreeNode<Node>::forgetAll() {
    if (!leaf) dropChildren();
    node().clearOwn();
}

template <class Node>
void BSPTreeNode<Node>::appendEntries(std::vector<Entry>& target) const {
    if (!leaf) {
        children[0]->appendEntries(target);
        children[1]->appendEntries(target);
    }
    node().appendOwnEntries(target);
}

template <class Node>
bool BSPTreeNode<Node>::containsObject(const SpatialObject2D* object) const {
    if (!object || holdsNothing()) return false;
    return holds(object, FiledBounds::of(*object));
}

template <class Node>
bool BSPTreeNode<Node>::holds(const SpatialObject2D* object, const FiledBounds& extent) const {
    if (holdsNothing()) return false;
    if (!root && !node().fits(extent)) return false;
    if (!leaf && (children[0]->holds(object, extent) || children[1]->holds(object, extent))) return true;
    return node().ownContains(object);
}

}  // namespace Spatial
}  // namespace Project
