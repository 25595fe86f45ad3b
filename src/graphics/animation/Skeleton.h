#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/container/Set.h"
#include "foundation/resource/SerializableResource.h"
#include "graphics/animation/Pose.h"

namespace Project {
namespace Animation {

// The fixed part of an animated figure: a tree of named nodes, each with a
// depth offset, and a default pose giving every node its resting properties.
// Built once when its file is read (resource type "skeleton") and then shared
// unchanged by every pose and animation that names it.
//
// Invariants: the node "root" always exists and has no parent; every other
// node has exactly one parent in the skeleton and is among that parent's
// children; there are no cycles.
class Skeleton : public Resource::SerializableResource {
public:
    class Node {
    public:
        typedef Container::Set<Node*> ChildSet;

        Node(const std::string& name, Node* parent, double depthOffset);

        const std::string& getName() const { return name; }
        // Null for the root.
        const Node* getParent() const { return parent; }
        // Ordered by address: the order of siblings means nothing.
        const ChildSet& getChildren() const { return children; }
        // Added to the depth of the node's properties when a pose is applied.
        double getDepthOffset() const { return depthOffset; }

    private:
        friend class Skeleton;

        std::string name;
        ChildSet children;
        Node* parent;
        double depthOffset;
    };

    // The root alone, an empty default pose named "default", no extra text.
    explicit Skeleton(const std::string& name);
    ~Skeleton() override;

    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    // The node count, the nodes breadth-first from the root (braced name,
    // braced parent name, depth offset), the default pose, the extra text.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Replaces every node with those the text lists, in whatever order it
    // lists them; entries whose parents cannot be resolved (a parent not
    // listed, a parent that is itself left out, parents that form a cycle, an
    // empty name) are left out. Then the default pose and the extra text.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

    const Node* getRoot() const { return root; }
    // Null when there is no such node.
    const Node* findNode(const std::string& name) const;
    // Including the root.
    uint32_t getNodeCount() const { return nodes.size(); }

    // A new leaf under an existing node. False, and nothing changes, for the
    // name "root", an empty name, a taken name or an unknown parent.
    bool addNode(const std::string& name, const std::string& parentName, double depthOffset);
    // Every node removed, then a fresh root with depth offset 0. The default
    // pose and the extra text stay.
    void clearNodes();

    const Pose& getDefaultPose() const { return *defaultPose; }
    Pose& getDefaultPose() { return *defaultPose; }
    const std::string& getExtraText() const { return extraText; }
    void setExtraText(const std::string& text) { extraText = text; }

    static const char* rootName() { return "root"; }

private:
    typedef Container::Map<std::string, std::shared_ptr<Node>> NodeMap;

    void makeRoot();

    std::shared_ptr<Pose> defaultPose;
    NodeMap nodes;
    Node* root;
    std::string extraText;
};

}  // namespace Animation
}  // namespace Project
