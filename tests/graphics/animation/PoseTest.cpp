/*
 * Checks Pose's text form, its node access and merging, and blendPoses with the PoseBlendOptions
 * modes, an optional base pose, avoided angles and an AppliedPose as the target. poseOf builds
 * poses whose nodes differ only in depth, and depthsOf prints a pose as "name=depth " in the map's
 * name order, so a single string compares a whole pose. textOf writes a pose with "data/poses" as
 * the path argument, and the round trip reads it back with the same argument.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "foundation/math/Angle.h"
#include "foundation/math/Vector2.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/PoseBlendOptions.h"

using namespace Project;
using Animation::NodeProperties;
using Animation::Pose;
using Animation::PoseBlendOptions;

namespace {

NodeProperties atDepth(double depth) {
    NodeProperties properties;
    properties.depth = depth;
    return properties;
}

// A pose whose nodes differ only by depth, which the blends below read back.
Pose poseOf(std::initializer_list<std::pair<const char*, double>> nodes) {
    Pose pose("test");
    for (const auto& node : nodes) pose.setNode(node.first, atDepth(node.second));
    return pose;
}

std::string depthsOf(const Pose& pose) {
    std::ostringstream out;
    for (Pose::NodeMap::ConstPosition it = pose.getNodes().begin(); it != pose.getNodes().end(); ++it) {
        out << it->first << '=' << it->second.depth << ' ';
    }
    return out.str();
}

std::string textOf(const Pose& pose) {
    std::ostringstream out;
    pose.write(out, "data/poses");
    return out.str();
}

TEST(PoseText, RoundTripsNodesSkeletonAndData) {
    Pose pose("player/run");
    pose.setSkeletonName("player/body");
    pose.setData("< lookAngle: d20 >");
    NodeProperties arm;
    arm.slot = "arm";
    arm.transform.setRotation(Math::Angle::fromDegrees(45));
    pose.setNode("left arm", arm);
    pose.setNode("head", atDepth(3));

    const std::string text = textOf(pose);
    Pose read("copy");
    std::istringstream in(text);
    read.read(in, "data/poses");
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(read.getSkeletonName(), "player/body");
    EXPECT_EQ(read.getData(), "< lookAngle: d20 >");
    ASSERT_NE(read.findNode("left arm"), nullptr);
    EXPECT_EQ(read.findNode("left arm")->slot, "arm");
    EXPECT_EQ(read.getNodeCount(), 2u);
    EXPECT_EQ(textOf(read), text);

    // A pose with nothing in it writes an empty header block and a node count of 0.
    EXPECT_EQ(textOf(Pose("empty")), "< >\n0\n");
}

// The text promises 3 nodes. The second "a" replaces the first, and the third node has a name but
// no properties, so the stream fails. The earlier "a" stays, while the old node and the skeleton
// name are gone.
TEST(PoseText, ReadingReplacesNodesAndKeepsWhatCameBeforeACut) {
    Pose pose = poseOf({{"old", 1}});
    pose.setSkeletonName("old skeleton");
    std::istringstream in("< >\n3\n{a}\n< depth: 1 >\n{a}\n< depth: 2 >\n{b}\n");
    pose.read(in, "");
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(pose.getSkeletonName(), "");
    EXPECT_EQ(depthsOf(pose), "a=2 ");
}

// A negative count, a count too large to read and a word all fail the stream, and each clears the
// old nodes without reading any.
TEST(PoseText, CountsThatCannotBeCountsReadNoNodes) {
    for (const char* text : {"< >\n-2\n{a}\n< >\n", "< >\n99999999999\n{a}\n< >\n", "< >\nmany\n"}) {
        Pose pose = poseOf({{"old", 1}});
        std::istringstream in(text);
        pose.read(in, "");
        EXPECT_TRUE(in.fail()) << text;
        EXPECT_EQ(pose.getNodeCount(), 0u) << text;
    }
}

// setNode returns true when it replaces a node and false when it adds one; a missing name gives
// default properties, depth 0.
TEST(Pose, NodeAccess) {
    Pose pose = poseOf({{"a", 1}});
    EXPECT_TRUE(pose.setNode("a", atDepth(2)));
    EXPECT_FALSE(pose.setNode("b", atDepth(3)));
    EXPECT_EQ(pose.getNodeOrDefault("a").depth, 2.0);
    EXPECT_EQ(pose.getNodeOrDefault("missing").depth, 0.0);

    Pose other = poseOf({{"b", 7}, {"c", 8}});
    pose.mergeFrom(other);
    EXPECT_EQ(depthsOf(pose), "a=2 b=7 c=8 ");

    Pose target("target");
    // copyNodeFrom reports false and copies nothing when the source has no node of that name.
    EXPECT_FALSE(target.copyNodeFrom(other, "a"));
    EXPECT_TRUE(target.copyNodeFrom(other, "c"));
    EXPECT_EQ(depthsOf(target), "c=8 ");
}

// b is on both sides and blends to 5 in every mode. With the base, a one-sided node blends against
// it: a is (0 + 100) / 2 = 50 and c is (10 + 100) / 2 = 55. firstOnly drops c, and keepFirst keeps
// a as it is in the first pose.
TEST(BlendPoses, ModesDecideTheOneSidedNodes) {
    const Pose first = poseOf({{"a", 0}, {"b", 0}});
    const Pose second = poseOf({{"b", 10}, {"c", 10}});
    const Pose base = poseOf({{"a", 100}, {"c", 100}});
    struct Case {
        int mode;
        const Pose* base;
        const char* expected;
    };
    const Case cases[] = {
        {PoseBlendOptions::blendBoth, &base, "a=50 b=5 c=55 "},
        {PoseBlendOptions::firstOnly, &base, "a=50 b=5 "},
        {PoseBlendOptions::keepFirst, &base, "a=0 b=5 c=55 "},
        // Without a base, one-sided nodes are copied from their side.
        {PoseBlendOptions::blendBoth, nullptr, "a=0 b=5 c=10 "},
    };
    for (const Case& c : cases) {
        PoseBlendOptions options;
        options.mode = c.mode;
        Pose out("out");
        Animation::blendPoses(first, second, 0.5, out, c.base, options);
        EXPECT_EQ(depthsOf(out), c.expected) << "mode " << c.mode;
    }
}

// At 0 only the first pose's nodes are merged in, and at 1 only the second's, which adds b; out's
// own extra node stays in both cases.
TEST(BlendPoses, EndsMergeOneSideAndKeepExtraNodes) {
    const Pose first = poseOf({{"a", 1}});
    const Pose second = poseOf({{"a", 2}, {"b", 3}});
    Pose out = poseOf({{"extra", 9}});
    Animation::blendPoses(first, second, 0.0, out, nullptr, PoseBlendOptions());
    EXPECT_EQ(depthsOf(out), "a=1 extra=9 ");
    Animation::blendPoses(first, second, 1.0, out, nullptr, PoseBlendOptions());
    EXPECT_EQ(depthsOf(out), "a=2 b=3 extra=9 ");
}

// a is kept at 0 by keepFirst, b blends to 5, and c is not added.
TEST(BlendPoses, IntoTheFirstPoseItself) {
    Pose first = poseOf({{"a", 0}, {"b", 0}});
    const Pose second = poseOf({{"b", 10}, {"c", 10}});
    PoseBlendOptions options;
    options.mode = PoseBlendOptions::keepFirst;
    // No base: the node only the second pose holds is not copied into the
    // first pose itself.
    Animation::blendPoses(first, second, 0.5, first, nullptr, options);
    EXPECT_EQ(depthsOf(first), "a=0 b=5 ");
}

// The avoided angle is listed for arm only, so arm takes the long way to 180 while leg takes the
// short way through 0.
TEST(BlendPoses, AvoidAnglesSteerTheirNodes) {
    Pose first("first");
    NodeProperties from;
    from.transform.setRotation(Math::Angle::fromDegrees(350));
    first.setNode("arm", from);
    first.setNode("leg", from);
    Pose second("second");
    NodeProperties to;
    to.transform.setRotation(Math::Angle::fromDegrees(10));
    second.setNode("arm", to);
    second.setNode("leg", to);

    PoseBlendOptions options;
    options.avoidAngles.add("arm", Math::Angle());
    Pose out("out");
    Animation::blendPoses(first, second, 0.5, out, nullptr, options);
    EXPECT_NEAR(out.findNode("arm")->transform.getRotation().toDegrees(), 180.0, 1e-9);
    EXPECT_NEAR(out.findNode("leg")->transform.getRotation().radians(), 0.0, 1e-9);
}

// After the blend a has depth 5 and b depth 4, and the draw order lists a, then b, with nothing
// after them.
TEST(BlendPoses, IntoAnAppliedPoseKeepsItsDrawOrder) {
    const Pose first = poseOf({{"a", 0}, {"b", 4}});
    const Pose second = poseOf({{"a", 10}, {"b", 4}});
    Animation::AppliedPose out;
    Animation::blendPoses(first, second, 0.5, out, nullptr, PoseBlendOptions());
    Iterator::Iterator<Animation::AppliedPose::NodeInfo> order = out.getDrawOrder();
    ASSERT_TRUE(order.hasNext());
    EXPECT_EQ(order.next().name, "a");
    ASSERT_TRUE(order.hasNext());
    EXPECT_EQ(order.next().name, "b");
    EXPECT_FALSE(order.hasNext());
}

}  // namespace
