#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/iterator/Iterator.h"
#include "foundation/resource/SerializableResource.h"
#include "graphics/animation/NodeProperties.h"

namespace Project {
namespace Animation {

// Node by node, how a figure looks: one NodeProperties record per node name,
// each relative to the node's parent. Poses are read from files (resource
// type "pose"), held by skeletons as their default, produced by animations
// and blended at run time; they are plain data and copied freely. A pose does
// not check its nodes against the skeleton it names.
class Pose : public Resource::SerializableResource {
public:
    typedef Container::Map<std::string, NodeProperties> NodeMap;

    explicit Pose(const std::string& name);
    Pose(const Pose& other);
    Pose& operator=(const Pose& other);
    ~Pose() override;

    // "< skel: ... data: ... >" (each only when not empty), a newline, then
    // the node count and each node's braced name and properties, by name.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Takes both texts (absent ones empty) and replaces every node with those
    // read; a later duplicate name wins and a pair that cannot be read ends
    // the list, keeping the nodes before it. Does not go through setNode.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

    // Overwrites the record stored under name (true) or inserts it (false).
    virtual bool setNode(const std::string& name, const NodeProperties& properties);
    virtual void clearNodes();

    Iterator::Iterator<std::string> getNodeNames() const { return nodes.getKeyIterator(); }
    uint32_t getNodeCount() const { return nodes.size(); }
    const NodeMap& getNodes() const { return nodes; }
    // Null when the pose has no such node; valid until the node is removed.
    const NodeProperties* findNode(const std::string& name) const { return nodes.getPointer(name); }
    NodeProperties* findNode(const std::string& name) { return nodes.getPointer(name); }
    // A copy of the record, or default properties.
    NodeProperties getNodeOrDefault(const std::string& name) const;

    // Every node of other replaces the same-named node here; nodes other
    // lacks stay. Goes through this class's own setNode, not an override.
    void mergeFrom(const Pose& other);
    // Stores other's node of that name through the virtual setNode; false
    // when other has none.
    bool copyNodeFrom(const Pose& other, const std::string& name);

    const std::string& getSkeletonName() const { return skeletonName; }
    void setSkeletonName(const std::string& name) { skeletonName = name; }
    // Extra settings for the pose's users, who interpret it themselves.
    const std::string& getData() const { return data; }
    void setData(const std::string& text) { data = text; }

private:
    bool storeNode(const std::string& name, const NodeProperties& properties);

    NodeMap nodes;
    std::string skeletonName;
    std::string data;
};

}  // namespace Animation
}  // namespace Project
