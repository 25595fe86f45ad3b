/*
 * Tests for the animation skeleton: a tree of named nodes under a root that always exists, each
 * node with a depth offset, plus a default pose and extra text. Helpers render a skeleton as its
 * written text, feed it node entries through read, and flatten the tree into sorted child<parent
 * pairs so two trees compare as plain strings. The tests cover a new skeleton, what addNode
 * refuses, entries read in any order, entries whose parent chain never reaches a listed root, a
 * long backwards chain, and text round trips, including text that ends early.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/container/Set.h"
#include "graphics/animation/Skeleton.h"

using namespace Project;
using Animation::Skeleton;

namespace {

// Writes with an empty second argument and returns all of it, so tests can compare exact output
// such as the new skeleton's five sections.
std::string textOf(const Skeleton& skeleton) {
    std::ostringstream out;
    skeleton.write(out, "");
    return out.str();
}

// Reads node entries (name, parent, depth offset each) followed by an empty
// default pose and extra text.
void readEntries(Skeleton& skeleton, int count, const std::string& entries) {
    // The count sits on its own line before the entries, and the pose and extra-text sections
    // after them let read reach its end. For example, count 2 with "{root} {} 5 {arm} {root} 0"
    // gives "2\n{root} {} 5 {arm} {root} 0\n< >\n0\n{}".
    std::istringstream in(std::to_string(count) + "\n" + entries + "\n< >\n0\n{}");
    skeleton.read(in, "");
}

// "child<parent" for every node but the root, sorted: the tree as a text.
std::string treeOf(const Skeleton& skeleton) {
    // Only the names in this list can appear, so a node under any other name never shows here. The
    // set keeps the pairs sorted and unique, so the order the nodes were read in cannot change the
    // string.
    Container::Set<std::string> links;
    // The empty name is included so that an entry read with an empty name would show up if it were
    // kept.
    for (const char* name : {"root", "arm", "hand", "finger", "leg", "a", "b", "c", "x", "y", ""}) {
        const Skeleton::Node* node = skeleton.findNode(name);
        // The root has no parent and adds no pair, so "" means nothing but the root is left.
        if (node && node->getParent()) links.add(node->getName() + "<" + node->getParent()->getName());
    }
    std::string text;
    // Each pair is followed by a space, which is why every expected tree string ends with one.
    for (Container::Set<std::string>::ConstPosition it = links.begin(); it != links.end(); ++it) text += *it + " ";
    return text;
}

TEST(Skeleton, NewSkeletonIsTheRootAlone) {
    Skeleton skeleton("figure");
    ASSERT_NE(skeleton.getRoot(), nullptr);
    EXPECT_EQ(skeleton.getRoot()->getName(), "root");
    EXPECT_EQ(skeleton.getRoot()->getParent(), nullptr);
    EXPECT_TRUE(skeleton.getRoot()->getChildren().isEmpty());
    EXPECT_EQ(skeleton.getNodeCount(), 1u);
    EXPECT_EQ(skeleton.getDefaultPose().getName(), "default");
    // One entry (the root, with an empty parent and offset 0), followed by the default pose and
    // the empty extra text.
    EXPECT_EQ(textOf(skeleton), "1\n{root}\n{}\n0\n< >\n0\n{}");
}

TEST(Skeleton, AddNodeRefusesBadNamesAndParents) {
    Skeleton skeleton("figure");
    ASSERT_TRUE(skeleton.addNode("arm", "root", 1.5));
    // Refused in turn: a name already used, the root's own name, an empty name, and a parent that
    // does not exist. None of them changes the count of 2.
    EXPECT_FALSE(skeleton.addNode("arm", "root", 0));
    EXPECT_FALSE(skeleton.addNode("root", "arm", 0));
    EXPECT_FALSE(skeleton.addNode("", "root", 0));
    EXPECT_FALSE(skeleton.addNode("hand", "nobody", 0));
    EXPECT_EQ(skeleton.getNodeCount(), 2u);
    const Skeleton::Node* arm = skeleton.findNode("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->getParent(), skeleton.getRoot());
    EXPECT_EQ(arm->getDepthOffset(), 1.5);
    EXPECT_TRUE(skeleton.getRoot()->getChildren().contains(const_cast<Skeleton::Node*>(arm)));

    // The pose is marked before the nodes are cleared, to show that clearNodes leaves the default
    // pose alone and keeps only the root.
    skeleton.getDefaultPose().setSkeletonName("kept");
    skeleton.clearNodes();
    EXPECT_EQ(skeleton.getNodeCount(), 1u);
    EXPECT_EQ(skeleton.findNode("arm"), nullptr);
    EXPECT_EQ(skeleton.getDefaultPose().getSkeletonName(), "kept");
}

TEST(Skeleton, EntriesInAnyOrderBuildTheSameTree) {
    Skeleton parentFirst("a");
    readEntries(parentFirst, 4, "{root} {} 0 {arm} {root} 1 {hand} {arm} 2 {finger} {hand} 3");
    Skeleton childFirst("b");
    // Each child comes before its parent here, yet the same links and offsets come out.
    readEntries(childFirst, 4, "{finger} {hand} 3 {hand} {arm} 2 {arm} {root} 1 {root} {} 0");
    EXPECT_EQ(treeOf(parentFirst), "arm<root finger<hand hand<arm ");
    EXPECT_EQ(treeOf(childFirst), treeOf(parentFirst));
    EXPECT_EQ(childFirst.findNode("hand")->getDepthOffset(), 2.0);
}

TEST(Skeleton, RootEntrySetsTheRootsOffset) {
    Skeleton skeleton("figure");
    // A listed root fills in the existing root's offset (5) instead of adding a node, so the count
    // stays at 2.
    readEntries(skeleton, 2, "{root} {} 5 {arm} {root} 0");
    EXPECT_EQ(skeleton.getNodeCount(), 2u);
    EXPECT_EQ(skeleton.getRoot()->getDepthOffset(), 5.0);
    EXPECT_EQ(skeleton.getRoot()->getParent(), nullptr);
}

TEST(Skeleton, UnresolvableEntriesAreLeftOut) {
    struct Case {
        const char* name;
        int count;
        const char* entries;
        const char* tree;
    };
    // Only entries whose chain of parents reaches a listed root survive. In "parent dropped in
    // turn", a is dropped because x is never listed, and b goes with it. In the cycle cases, a, b
    // and c only point at one another and never reach the root. In "empty name", the nameless
    // entry and its child a are both dropped, which leaves only the root.
    const Case cases[] = {
        {"parent not listed", 3, "{root} {} 0 {arm} {root} 0 {hand} {nobody} 0", "arm<root "},
        {"parent dropped in turn", 4, "{root} {} 0 {a} {x} 0 {b} {a} 0 {arm} {root} 0", "arm<root "},
        {"own parent", 3, "{root} {} 0 {a} {a} 0 {arm} {root} 0", "arm<root "},
        {"cycle", 5, "{root} {} 0 {a} {b} 0 {b} {c} 0 {c} {a} 0 {arm} {root} 0", "arm<root "},
        {"chain into a cycle", 5, "{root} {} 0 {x} {a} 0 {a} {b} 0 {b} {a} 0 {arm} {root} 0", "arm<root "},
        {"empty name", 3, "{root} {} 0 {} {root} 0 {a} {} 0", ""},
        // The root counts as a parent only when the text lists it.
        {"root not listed", 1, "{arm} {root} 0", ""},
    };
    for (const Case& c : cases) {
        Skeleton skeleton("figure");
        readEntries(skeleton, c.count, c.entries);
        EXPECT_EQ(treeOf(skeleton), c.tree) << c.name;
        // Whatever is dropped, the skeleton still has its root afterwards.
        EXPECT_NE(skeleton.getRoot(), nullptr) << c.name;
    }
}

TEST(Skeleton, LongChainListedBackwardsReadsWithoutDeepRecursion) {
    const int depth = 20000;
    std::string text = std::to_string(depth + 1) + "\n";
    for (int i = depth; i >= 1; --i) {
        // Written from n20000 (under n19999) down to n1 (under root), so each entry's parent
        // appears only on the next line and the root comes last.
        text += "{n" + std::to_string(i) + "} {" + (i == 1 ? std::string("root") : "n" + std::to_string(i - 1)) +
                "} 0\n";
    }
    text += "{root} {} 0\n< >\n0\n{}";
    Skeleton skeleton("chain");
    std::istringstream in(text);
    skeleton.read(in, "");
    EXPECT_FALSE(in.fail());
    // 20000 chain nodes plus the root.
    EXPECT_EQ(skeleton.getNodeCount(), static_cast<uint32_t>(depth + 1));
    EXPECT_EQ(skeleton.findNode("n" + std::to_string(depth))->getParent()->getName(),
              "n" + std::to_string(depth - 1));
}

TEST(Skeleton, TextRoundTrips) {
    Skeleton skeleton("figure");
    // A negative offset, a pose slot, pose data and extra text together exercise every section of
    // the written text.
    skeleton.addNode("arm", "root", 1);
    skeleton.addNode("hand", "arm", -0.25);
    skeleton.addNode("leg", "root", 2);
    Animation::NodeProperties hand;
    hand.slot = "fist";
    skeleton.getDefaultPose().setNode("hand", hand);
    skeleton.getDefaultPose().setData("< speed: 2 >");
    skeleton.setExtraText("made by hand");

    // The copy has a different name, and the name is never compared: only the tree, the offsets,
    // the pose and the extra text must come back.
    Skeleton read("copy");
    std::istringstream in(textOf(skeleton));
    read.read(in, "");
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(treeOf(read), "arm<root hand<arm leg<root ");
    EXPECT_EQ(read.findNode("hand")->getDepthOffset(), -0.25);
    EXPECT_EQ(read.getDefaultPose().findNode("hand")->slot, "fist");
    EXPECT_EQ(read.getDefaultPose().getData(), "< speed: 2 >");
    EXPECT_EQ(read.getExtraText(), "made by hand");
}

TEST(Skeleton, TextEndingEarlyKeepsTheEntriesRead) {
    Skeleton skeleton("figure");
    skeleton.addNode("old", "root", 0);
    // The count says 4, but the text stops inside the third entry. The stream fails, the two
    // complete entries stay, and "old" from before the read is gone.
    std::istringstream in("4\n{root} {} 0 {arm} {root} 1 {hand} {arm}");
    skeleton.read(in, "");
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(treeOf(skeleton), "arm<root ");
    EXPECT_EQ(skeleton.findNode("old"), nullptr);
}

}  // namespace
