#pragma once

#include <map>
#include <string>

#include "foundation/iterator/Iterator.h"
#include "foundation/math/Transform2D.h"
#include "foundation/misc/GreaterComparator.h"
#include "graphics/animation/Pose.h"

namespace Project {
namespace Animation {

class Skeleton;

// A pose laid onto a skeleton: every node in absolute terms (its transform
// chained through all its ancestors, its tint multiplied by the child tints of
// all its ancestors, its depth plus the node's depth offset), and the nodes
// held in drawing order, from the greatest depth to the smallest.
//
// Rebuilt rather than edited: the owner calls clearNodes and then build
// whenever the source pose or the skeleton changes.
//
// Invariant: drawOrder holds exactly one entry per node set through setNode,
// keyed by that node's depth when it was set.
class AppliedPose : public Pose {
public:
    struct NodeInfo {
        std::string name;
        // Into this pose's own node map; valid until the node is removed.
        const NodeProperties* properties;
    };

    AppliedPose();
    // Copies the nodes and rebuilds the drawing order over the copy's own
    // records (the other's order points into the other).
    AppliedPose(const AppliedPose& other);
    AppliedPose& operator=(const AppliedPose& other);
    ~AppliedPose() override;

    // The pose's setNode, then the node's drawing-order entry: a replaced
    // node's old entry goes and a new one is filed under its depth, after any
    // entries of equal depth.
    bool setNode(const std::string& name, const NodeProperties& properties) override;
    void clearNodes() override;

    // From the greatest depth to the smallest; equal depths in the order set.
    Iterator::Iterator<NodeInfo> getDrawOrder() const;

    // Lays source onto skeleton into target through target's setNode (target
    // is normally an applied pose the caller has just cleared). Every node of
    // the skeleton below an ancestor with chEnabled false is built, drawing
    // the slot item of its own name unless the source says otherwise; nodes
    // of source that the skeleton lacks are ignored. Walks the tree with an
    // explicit stack, so a deep skeleton cannot exhaust the call stack.
    static void build(const Pose& source, const Skeleton& skeleton, Pose& target);

    // The render transforms of the named node and of its ancestors composed
    // from the node upwards, from a pose still relative to parents; stops
    // below the named ancestor or, with an empty or unmet ancestor name,
    // after the root. The identity for a node the skeleton lacks.
    static Math::Transform2D computeNodeTransform(const Pose& pose, const Skeleton& skeleton,
                                                  const std::string& nodeName, const std::string& ancestorName);

private:
    typedef std::multimap<double, NodeInfo, Misc::GreaterComparator<double>> DrawOrder;

    // Entries for this pose's records in the order of source, another
    // applied pose's drawing order over the same nodes.
    void copyDrawOrder(const DrawOrder& source);

    DrawOrder drawOrder;
};

}  // namespace Animation
}  // namespace Project
