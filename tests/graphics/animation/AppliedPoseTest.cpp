/*
 * Checks AppliedPose, which build fills from a Pose laid over a Skeleton: each skeleton node gets
 * its resolved transform, colour, depth and slot. The records are also kept in a draw order sorted
 * by descending depth, ties in the order they were set. The fixture's skeleton is root, arm under
 * root at depth 1 and hand under arm at depth 2, and build clears the result before filling it.
 * Other tests cover how read, assignment and copying treat the draw order, and
 * computeNodeTransform, which works on the source pose directly without a build.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/math/Angle.h"
#include "foundation/math/Color.h"
#include "foundation/math/Vector2.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/Skeleton.h"

using namespace Project;
using Animation::AppliedPose;
using Animation::NodeProperties;
using Animation::Pose;
using Animation::Skeleton;

namespace {

class AppliedPoseTest : public ::testing::Test {
protected:
    AppliedPoseTest() : skeleton("figure"), source("source") {
        // root is never added here, yet it exists: the built pose has three nodes.
        skeleton.addNode("arm", "root", 1);
        skeleton.addNode("hand", "arm", 2);
    }

    const NodeProperties& applied(const std::string& name) {
        const NodeProperties* properties = result.findNode(name);
        EXPECT_NE(properties, nullptr) << name;
        static const NodeProperties none;
        // A missing node is recorded as a failure and a shared default is returned, so the test
        // goes on without dereferencing null.
        return properties ? *properties : none;
    }

    void build() {
        result.clearNodes();
        AppliedPose::build(source, skeleton, result);
    }

    Skeleton skeleton;
    Pose source;
    AppliedPose result;
};

std::vector<std::string> drawOrderOf(const AppliedPose& pose) {
    std::vector<std::string> names;
    Iterator::Iterator<AppliedPose::NodeInfo> order = pose.getDrawOrder();
    while (order.hasNext()) names.push_back(order.next().name);
    return names;
}

TEST_F(AppliedPoseTest, EmptyPoseGivesEveryNodeItsDefaults) {
    build();
    EXPECT_EQ(result.getNodeCount(), 3u);
    for (const char* name : {"root", "arm", "hand"}) {
        const NodeProperties& node = applied(name);
        EXPECT_TRUE(node.transform.isIdentity()) << name;
        EXPECT_TRUE(node.isColorWhite()) << name;
        EXPECT_EQ(node.slot, "") << name;
    }
    EXPECT_EQ(applied("root").depth, 0.0);
    EXPECT_EQ(applied("arm").depth, 1.0);
    // The parent's depth is not added.
    EXPECT_EQ(applied("hand").depth, 2.0);
    // Depths 2, 1 and 0, in descending order.
    EXPECT_EQ(drawOrderOf(result), (std::vector<std::string>{"hand", "arm", "root"}));
}

TEST_F(AppliedPoseTest, HiddenChildrenAreNotBuilt) {
    NodeProperties root;
    root.chEnabled = false;
    source.setNode("root", root);
    build();
    // With the root's children disabled, neither arm nor hand is built.
    EXPECT_EQ(result.getNodeCount(), 1u);
    EXPECT_NE(result.findNode("root"), nullptr);
}

TEST_F(AppliedPoseTest, TransformsChainDownTheTree) {
    NodeProperties arm;
    arm.transform.setTranslation(Math::Vector2(10, 0));
    arm.transform.setRotation(Math::Angle::fromDegrees(90));
    source.setNode("arm", arm);
    NodeProperties hand;
    hand.transform.setTranslation(Math::Vector2(0, 5));
    source.setNode("hand", hand);
    NodeProperties root;
    root.transform.setTranslation(Math::Vector2(100, 100));
    source.setNode("root", root);
    build();

    // The arm's (10, 0) plus the root's (100, 100).
    EXPECT_EQ(applied("arm").transform.getTranslation(), Math::Vector2(110, 100));
    // (0, 5) turned a quarter is (−5, 0), which with the arm at (110, 100) gives (105, 100); the
    // hand has no rotation of its own and takes the arm's 90 degrees.
    const Math::Transform2D& handTransform = applied("hand").transform;
    // The hand's (0, 5) turned by the arm's quarter turn, then moved along.
    EXPECT_NEAR(handTransform.getTranslation().x(), 105, 1e-9);
    EXPECT_NEAR(handTransform.getTranslation().y(), 100, 1e-9);
    EXPECT_NEAR(handTransform.getRotation().toDegrees(), 90, 1e-9);
}

TEST_F(AppliedPoseTest, UnlinkedRenderTransformDoesNotMoveChildren) {
    NodeProperties arm;
    arm.transform.setTranslation(Math::Vector2(10, 0));
    arm.linkTransform = false;
    arm.rendTrans.setTranslation(Math::Vector2(50, 0));
    source.setNode("arm", arm);
    NodeProperties hand;
    hand.transform.setTranslation(Math::Vector2(0, 5));
    source.setNode("hand", hand);
    build();

    EXPECT_EQ(applied("arm").getRenderTransform().getTranslation(), Math::Vector2(50, 0));
    // The hand chains from the arm's linked transform (10, 0), not from its render transform (50,
    // 0): (10, 0) + (0, 5).
    EXPECT_EQ(applied("hand").transform.getTranslation(), Math::Vector2(10, 5));
}

TEST_F(AppliedPoseTest, ChildColoursTintDescendantsOnly) {
    NodeProperties root;
    root.setColor(OpenGL::ColorPack(OpenGL::Color(0, 1, 0, 1)));
    root.setChildColor(OpenGL::ColorPack(OpenGL::Color(1, 1, 1, 0.5f)));
    source.setNode("root", root);
    NodeProperties arm;
    arm.setColor(OpenGL::ColorPack(OpenGL::Color(1, 0, 0, 1)));
    source.setNode("arm", arm);
    build();

    EXPECT_EQ(applied("root").getColor().getMainColor(), OpenGL::Color(0, 1, 0, 1));
    // The numbers fit a componentwise product: the arm's red times the root's child colour (1, 1,
    // 1, 0.5) halves only alpha, and the root's own green does not reach the arm.
    EXPECT_EQ(applied("arm").getColor().getMainColor(), OpenGL::Color(1, 0, 0, 0.5f));
    // The hand has no colour of its own: it takes what it inherits.
    EXPECT_EQ(applied("hand").getColor().getMainColor(), OpenGL::Color(1, 1, 1, 0.5f));
    EXPECT_FALSE(applied("hand").isColorWhite());
}

TEST_F(AppliedPoseTest, NodesTheSkeletonLacksAreIgnored) {
    source.setNode("tail", NodeProperties());
    build();
    EXPECT_EQ(result.findNode("tail"), nullptr);
    EXPECT_EQ(result.getNodeCount(), 3u);
}

TEST(AppliedPose, DrawOrderByDescendingDepthThenOrderSet) {
    AppliedPose pose;
    NodeProperties properties;
    for (const auto& node : std::vector<std::pair<const char*, double>>{{"a", 1}, {"b", 5}, {"c", 3}, {"d", 3}}) {
        properties.depth = node.second;
        pose.setNode(node.first, properties);
    }
    // b has depth 5, c and d share 3 and keep the order they were set, and a has 1.
    EXPECT_EQ(drawOrderOf(pose), (std::vector<std::string>{"b", "c", "d", "a"}));

    properties.depth = 1;
    EXPECT_FALSE(pose.setNode("x", properties));
    properties.depth = 3;
    // Setting x again replaces its record; it now sits after c and d, which share its depth and
    // were set earlier.
    EXPECT_TRUE(pose.setNode("x", properties));
    EXPECT_EQ(drawOrderOf(pose), (std::vector<std::string>{"b", "c", "d", "x", "a"}));

    // A copy orders its own records.
    AppliedPose copy(pose);
    // Clearing the original leaves the copy's draw order intact.
    pose.clearNodes();
    EXPECT_TRUE(drawOrderOf(pose).empty());
    Iterator::Iterator<AppliedPose::NodeInfo> order = copy.getDrawOrder();
    ASSERT_TRUE(order.hasNext());
    const AppliedPose::NodeInfo& first = order.next();
    // The copy's draw order points at the copy's own records, not at the cleared original's.
    EXPECT_EQ(first.properties, copy.findNode("b"));
    EXPECT_EQ(first.properties->depth, 5.0);
}

TEST(AppliedPose, ReadOrAssignedNodesHaveNoDrawOrder) {
    AppliedPose pose;
    pose.setNode("old", NodeProperties());
    std::istringstream in("< >\n1\n{read}\n< depth: 2 >\n");
    // read replaces every node, dropping "old", and builds no draw order for what it reads.
    pose.read(in, "");
    EXPECT_NE(pose.findNode("read"), nullptr);
    EXPECT_EQ(pose.findNode("old"), nullptr);
    EXPECT_TRUE(drawOrderOf(pose).empty());

    pose.setNode("set", NodeProperties());
    Pose& asPose = pose;
    asPose = Pose("plain");
    // Assigning through the Pose base also clears the nodes and the draw order that setNode had
    // built.
    EXPECT_EQ(pose.getNodeCount(), 0u);
    EXPECT_TRUE(drawOrderOf(pose).empty());
}

TEST_F(AppliedPoseTest, NodeTransformUpToAnAncestor) {
    NodeProperties root;
    root.transform.setTranslation(Math::Vector2(100, 0));
    source.setNode("root", root);
    NodeProperties arm;
    arm.transform.setTranslation(Math::Vector2(10, 0));
    source.setNode("arm", arm);
    NodeProperties hand;
    hand.linkTransform = false;
    hand.rendTrans.setTranslation(Math::Vector2(1, 0));
    source.setNode("hand", hand);

    // Up to the arm, the unlinked hand contributes only its render transform (1, 0).
    EXPECT_EQ(AppliedPose::computeNodeTransform(source, skeleton, "hand", "arm").getTranslation(),
              Math::Vector2(1, 0));
    // With no ancestor, or one the hand does not have, the whole chain is used: root 100 + arm 10
    // + hand 1 = 111.
    EXPECT_EQ(AppliedPose::computeNodeTransform(source, skeleton, "hand", "").getTranslation(),
              Math::Vector2(111, 0));
    EXPECT_EQ(AppliedPose::computeNodeTransform(source, skeleton, "hand", "elsewhere").getTranslation(),
              Math::Vector2(111, 0));
    // A node the skeleton lacks gives the identity transform.
    EXPECT_TRUE(AppliedPose::computeNodeTransform(source, skeleton, "tail", "").isIdentity());
}

}  // namespace
