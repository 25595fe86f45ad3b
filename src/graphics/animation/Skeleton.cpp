#include "graphics/animation/Skeleton.h"

#include <deque>

#include "foundation/container/ContainerText.h"
#include "foundation/container/Vector.h"
#include "foundation/math/NumberText.h"
#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Animation {

namespace {

const char* const defaultPoseName = "default";

// One node as the text lists it, before the tree is known.
struct NodeEntry {
    std::string parent;
    double depthOffset = 0.0;
};

typedef Container::Map<std::string, NodeEntry> EntryMap;

// Step one of resolving: an entry other than the root whose parent is not
// another listed entry can never be placed.
void dropOrphans(EntryMap& entries) {
    for (EntryMap::Position it = entries.begin(); it != entries.end();) {
        const bool orphan = it->first != Skeleton::rootName() &&
                            (it->second.parent == it->first || !entries.contains(it->second.parent));
        if (orphan) {
            EntryMap::Position dropped = it++;
            entries.eraseAt(dropped);
        } else {
            ++it;
        }
    }
}

}  // namespace

Skeleton::Node::Node(const std::string& name, Node* parent, double depthOffset)
    : name(name), parent(parent), depthOffset(depthOffset) {}

Skeleton::Skeleton(const std::string& name)
    : SerializableResource(name), defaultPose(std::make_shared<Pose>(defaultPoseName)), root(nullptr) {
    makeRoot();
}

Skeleton::~Skeleton() {}

std::ostream& Skeleton::write(std::ostream& out, const std::string& baseDirectory) const {
    out << nodes.size() << '\n';
    std::deque<const Node*> queue;
    queue.push_back(root);
    while (!queue.empty()) {
        const Node* node = queue.front();
        queue.pop_front();
        Misc::writeBracedString(out, node->name);
        out << '\n';
        Misc::writeBracedString(out, node->parent ? node->parent->name : std::string());
        out << '\n';
        Math::writeRoundTripDouble(out, node->depthOffset);
        out << '\n';
        for (Node::ChildSet::ConstPosition it = node->children.begin(); it != node->children.end(); ++it) {
            queue.push_back(*it);
        }
    }
    defaultPose->write(out, baseDirectory);
    Misc::writeBracedString(out, extraText);
    return out;
}

std::istream& Skeleton::read(std::istream& in, const std::string& baseDirectory) {
    clearNodes();
    EntryMap entries;
    uint32_t count = 0;
    if (Container::readCount(in, count)) {
        Misc::skipLine(in);
        // Bounded by the text, not by the count: each entry consumes input.
        for (uint32_t i = 0; i < count; ++i) {
            std::string name;
            NodeEntry entry;
            if (!Misc::readBracedString(in, name)) break;
            if (!Misc::readBracedString(in, entry.parent)) break;
            if (!(in >> entry.depthOffset)) break;
            entries.set(name, entry);
        }
    }
    dropOrphans(entries);

    // Each pass takes the entry of the smallest name, walks up its parents
    // to the first one that is already placed (or to the root entry), and
    // places that chain from the top down. A walk that meets a parent that is
    // gone, or comes back to an entry it passed, cannot be placed: every
    // entry on it is dropped. Either way each pass removes the entries it
    // walked, so the loop ends; the walk itself is bounded by the entries.
    Container::Vector<std::string> chain;
    Container::Set<std::string> walked;
    while (!entries.isEmpty()) {
        chain.clear();
        walked.clear();
        std::string current = entries.begin()->first;
        bool placeable = false;
        for (;;) {
            chain.add(current);
            walked.add(current);
            const NodeEntry& entry = *entries.getPointer(current);
            if (current == rootName() || findNode(entry.parent)) {
                placeable = true;
                break;
            }
            if (!entries.contains(entry.parent) || walked.contains(entry.parent)) break;
            current = entry.parent;
        }
        for (uint32_t i = chain.size(); i > 0; --i) {
            const std::string& name = chain.get(i - 1);
            const NodeEntry& entry = *entries.getPointer(name);
            if (placeable) {
                if (name == rootName()) {
                    root->depthOffset = entry.depthOffset;
                } else {
                    addNode(name, entry.parent, entry.depthOffset);
                }
            }
            entries.remove(name);
        }
    }

    defaultPose->read(in, baseDirectory);
    Misc::readBracedString(in, extraText);
    return in;
}

const Skeleton::Node* Skeleton::findNode(const std::string& name) const {
    const std::shared_ptr<Node>* stored = nodes.getPointer(name);
    return stored ? stored->get() : nullptr;
}

bool Skeleton::addNode(const std::string& name, const std::string& parentName, double depthOffset) {
    if (name.empty() || name == rootName() || nodes.contains(name)) return false;
    std::shared_ptr<Node>* parent = nodes.getPointer(parentName);
    if (!parent) return false;
    std::shared_ptr<Node> node = std::make_shared<Node>(name, parent->get(), depthOffset);
    (*parent)->children.add(node.get());
    nodes.add(name, node);
    return true;
}

void Skeleton::clearNodes() {
    nodes.clear();
    makeRoot();
}

void Skeleton::makeRoot() {
    std::shared_ptr<Node> node = std::make_shared<Node>(rootName(), nullptr, 0.0);
    root = node.get();
    nodes.add(rootName(), node);
}

}  // namespace Animation
}  // namespace Project
