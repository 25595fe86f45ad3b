#include "graphics/animation/Pose.h"

#include <memory>

#include "foundation/container/ContainerText.h"
#include "foundation/misc/TextHelpers.h"
#include "foundation/property/PropertyTable.h"
#include "foundation/property/StringProperty.h"

namespace Project {
namespace Animation {

namespace {

const char* const skeletonKey = "skel:";
const char* const dataKey = "data:";

}  // namespace

Pose::Pose(const std::string& name) : SerializableResource(name) {}

// The name is the resource's own and is copied with the rest.
Pose::Pose(const Pose& other)
    : SerializableResource(other.getName()), nodes(other.nodes), skeletonName(other.skeletonName), data(other.data) {}

// Assignment copies the contents; the name a pose was made with stays. The
// old nodes go through clearNodes, so that a derived pose drops what it
// keeps about them.
Pose& Pose::operator=(const Pose& other) {
    if (this != &other) {
        clearNodes();
        nodes = other.nodes;
        skeletonName = other.skeletonName;
        data = other.data;
    }
    return *this;
}

Pose::~Pose() {}

std::ostream& Pose::write(std::ostream& out, const std::string& baseDirectory) const {
    Property::PropertyTable table;
    if (!skeletonName.empty()) table.addString(skeletonKey, skeletonName);
    if (!data.empty()) table.addString(dataKey, data);
    table.write(out, baseDirectory);
    out << '\n' << nodes.size() << '\n';
    for (NodeMap::ConstPosition it = nodes.begin(); it != nodes.end(); ++it) {
        Misc::writeBracedString(out, it->first);
        out << '\n';
        writeNodeProperties(out, it->second);
        out << '\n';
    }
    return out;
}

std::istream& Pose::read(std::istream& in, const std::string& baseDirectory) {
    std::shared_ptr<Property::StringProperty> skeleton = std::make_shared<Property::StringProperty>(skeletonKey, "");
    std::shared_ptr<Property::StringProperty> dataText = std::make_shared<Property::StringProperty>(dataKey, "");
    Property::PropertyTable table;
    table.addProperty(skeleton);
    table.addProperty(dataText);
    table.read(in, baseDirectory);
    skeletonName = skeleton->getValue();
    data = dataText->getValue();

    clearNodes();
    uint32_t count = 0;
    if (!Container::readCount(in, count)) return in;
    // Bounded by the text: every pair consumes input, and the first that
    // cannot be read ends the list.
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        if (!Misc::readBracedString(in, name)) break;
        NodeProperties properties;
        if (!readNodeProperties(in, properties)) break;
        nodes.set(name, properties);
    }
    return in;
}

bool Pose::setNode(const std::string& name, const NodeProperties& properties) { return storeNode(name, properties); }

void Pose::clearNodes() { nodes.clear(); }

NodeProperties Pose::getNodeOrDefault(const std::string& name) const {
    const NodeProperties* stored = nodes.getPointer(name);
    return stored ? *stored : NodeProperties();
}

void Pose::mergeFrom(const Pose& other) {
    if (&other == this) return;
    for (NodeMap::ConstPosition it = other.nodes.begin(); it != other.nodes.end(); ++it) {
        storeNode(it->first, it->second);
    }
}

bool Pose::copyNodeFrom(const Pose& other, const std::string& name) {
    const NodeProperties* stored = other.findNode(name);
    if (!stored) return false;
    // A copy first: setNode may store into other itself.
    const NodeProperties properties = *stored;
    setNode(name, properties);
    return true;
}

bool Pose::storeNode(const std::string& name, const NodeProperties& properties) {
    return nodes.set(name, properties);
}

}  // namespace Animation
}  // namespace Project
