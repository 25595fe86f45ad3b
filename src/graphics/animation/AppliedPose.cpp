#include "graphics/animation/AppliedPose.h"

#include <vector>

#include "foundation/iterator/STLMapValueIterator.h"
#include "foundation/math/ColorPack.h"
#include "graphics/animation/Skeleton.h"

namespace Project {
namespace Animation {

namespace {

// A node still to be built, with what it inherits from its parent.
struct PendingNode {
    const Skeleton::Node* node;
    Math::Transform2D parentTransform;
    OpenGL::ColorPack inheritedColor;
};

}  // namespace

AppliedPose::AppliedPose() : Pose(std::string()) {}

AppliedPose::AppliedPose(const AppliedPose& other) : Pose(other) { copyDrawOrder(other.drawOrder); }

AppliedPose& AppliedPose::operator=(const AppliedPose& other) {
    if (this != &other) {
        Pose::operator=(other);
        copyDrawOrder(other.drawOrder);
    }
    return *this;
}

AppliedPose::~AppliedPose() {}

bool AppliedPose::setNode(const std::string& name, const NodeProperties& properties) {
    const bool replaced = Pose::setNode(name, properties);
    if (replaced) {
        for (DrawOrder::iterator it = drawOrder.begin(); it != drawOrder.end(); ++it) {
            if (it->second.name == name) {
                drawOrder.erase(it);
                break;
            }
        }
    }
    const NodeProperties* stored = findNode(name);
    drawOrder.insert(DrawOrder::value_type(properties.depth, NodeInfo{name, stored}));
    return replaced;
}

void AppliedPose::clearNodes() {
    drawOrder.clear();
    Pose::clearNodes();
}

Iterator::Iterator<AppliedPose::NodeInfo> AppliedPose::getDrawOrder() const {
    return Iterator::STLMapValueIterator<DrawOrder>::create(drawOrder);
}

void AppliedPose::copyDrawOrder(const DrawOrder& source) {
    // The same walk over the same depths; only the record pointers must be
    // this pose's own. Nodes that a plain pose read put in without an entry
    // keep having none.
    drawOrder.clear();
    for (DrawOrder::const_iterator it = source.begin(); it != source.end(); ++it) {
        const NodeInfo info{it->second.name, findNode(it->second.name)};
        drawOrder.insert(drawOrder.end(), DrawOrder::value_type(it->first, info));
    }
}

void AppliedPose::build(const Pose& source, const Skeleton& skeleton, Pose& target) {
    // Depth first from the root, children in their set order: the same order
    // of setNode calls as a recursive walk, so equal depths draw the same.
    std::vector<PendingNode> stack;
    stack.push_back(PendingNode{skeleton.getRoot(), Math::Transform2D(), OpenGL::ColorPack()});
    std::vector<const Skeleton::Node*> children;
    while (!stack.empty()) {
        const PendingNode pending = stack.back();
        stack.pop_back();
        const Skeleton::Node& node = *pending.node;

        NodeProperties props = source.getNodeOrDefault(node.getName());
        // The node's own transform first, then the parent's.
        props.transform = props.transform.compose(pending.parentTransform);
        if (!props.linkTransform) props.rendTrans = props.rendTrans.compose(pending.parentTransform);
        if (props.isColorWhite()) {
            props.setColor(pending.inheritedColor);
        } else {
            props.multiplyColor(pending.inheritedColor);
        }
        // The parent's depth is not added: depths order the whole figure.
        props.depth += node.getDepthOffset();
        target.setNode(node.getName(), props);

        if (!props.chEnabled) continue;
        const OpenGL::ColorPack childColor = props.isChildColorWhite()
                                                 ? pending.inheritedColor
                                                 : props.getChildColor().product(pending.inheritedColor);
        children.assign(node.getChildren().begin(), node.getChildren().end());
        for (std::vector<const Skeleton::Node*>::reverse_iterator it = children.rbegin(); it != children.rend();
             ++it) {
            stack.push_back(PendingNode{*it, props.transform, childColor});
        }
    }
}

Math::Transform2D AppliedPose::computeNodeTransform(const Pose& pose, const Skeleton& skeleton,
                                                    const std::string& nodeName, const std::string& ancestorName) {
    Math::Transform2D result;
    const Skeleton::Node* node = skeleton.findNode(nodeName);
    const NodeProperties* props = pose.findNode(nodeName);
    while (node) {
        if (props) result.composeInPlace(props->getRenderTransform());
        node = node->getParent();
        if (node && !ancestorName.empty() && node->getName() == ancestorName) break;
        if (node) props = pose.findNode(node->getName());
    }
    return result;
}

}  // namespace Animation
}  // namespace Project
