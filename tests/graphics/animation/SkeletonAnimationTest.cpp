/*
 * Checks SkeletonAnimationProfile's keyframe storage, length changes and text form,
 * SkeletonAnimation's sampling and constancy queries, and SkeletonAnimationInstance playing a
 * profile taken from a live GlobalResourceManager. A keyframe belongs to one node, is given as a
 * start frame and a length in frames, and must not overlap another keyframe of that node. The
 * animation places frame f of an N-frame profile at the loop fraction f / (N - 1), so with 11
 * frames frame 5 sits at 0.5. The fixture installs a fresh manager as the global instance and
 * removes it in TearDown; adding a profile to the skeleton-animation map is what gives back a
 * SkeletonAnimation under the same name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "foundation/math/Vector2.h"
#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/animation/AnimationResourceMap.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/animation/SkeletonAnimation.h"
#include "graphics/animation/SkeletonAnimationInstance.h"
#include "graphics/animation/SkeletonAnimationProfile.h"

using namespace Project;
using Animation::NodeProperties;
using Animation::SkeletonAnimation;
using Animation::SkeletonAnimationInstance;
using Animation::SkeletonAnimationProfile;
using AnimationTest::RecordingUser;
using AnimationTest::ms;

namespace {

NodeProperties movedTo(double x, double y) {
    NodeProperties properties;
    properties.transform.setTranslation(Math::Vector2(x, y));
    return properties;
}

// "frame+length" of every keyframe of the node, in order.
std::string keyFramesOf(const SkeletonAnimationProfile& profile, const std::string& node) {
    std::string text;
    Iterator::Iterator<SkeletonAnimationProfile::KeyFrame> frames = profile.getKeyFrames(node);
    while (frames.hasNext()) {
        const SkeletonAnimationProfile::KeyFrame& frame = frames.next();
        text += std::to_string(frame.frame) + "+" + std::to_string(frame.length) + " ";
    }
    return text;
}

// t is a loop fraction; a failed sample is reported at that fraction, and the x of the untouched
// default properties is returned.
double sampledX(const SkeletonAnimation& animation, const std::string& node, double t) {
    NodeProperties out;
    EXPECT_TRUE(animation.sampleNode(node, t, out)) << t;
    return out.transform.getTranslation().x();
}

// 3+4 overlaps 6+2, and so does a keyframe of no frames at 7; another node is checked on its own.
TEST(SkeletonAnimationProfile, KeyFramesMayNotOverlap) {
    SkeletonAnimationProfile profile("walk");
    ASSERT_TRUE(profile.addKeyFrame("arm", 6, 2, NodeProperties()));
    EXPECT_FALSE(profile.addKeyFrame("arm", 3, 4, NodeProperties()));
    EXPECT_FALSE(profile.addKeyFrame("arm", 7, 0, NodeProperties()));
    EXPECT_TRUE(profile.addKeyFrame("leg", 3, 4, NodeProperties()));

    SkeletonAnimationProfile later("walk");
    ASSERT_TRUE(later.addKeyFrame("arm", 7, 2, NodeProperties()));
    // Added after 7+2, 3+4 ends where 7+2 begins, so it fits.
    EXPECT_TRUE(later.addKeyFrame("arm", 3, 4, NodeProperties()));
    // A keyframe of no frames still takes its frame.
    EXPECT_TRUE(later.addKeyFrame("arm", 20, 0, NodeProperties()));
    EXPECT_FALSE(later.addKeyFrame("arm", 20, 0, NodeProperties()));
    EXPECT_TRUE(later.addKeyFrame("arm", 5000, 1, NodeProperties()));
    EXPECT_EQ(keyFramesOf(later, "arm"), "3+4 7+2 20+0 5000+1 ");
    EXPECT_TRUE(later.overlaps("arm", 9, 8));
    EXPECT_FALSE(later.overlaps("arm", 9, 19));
    EXPECT_FALSE(later.overlaps("nobody", 0, 100));
}

// Cutting to 50 frames shortens 40+20 to 40+10, so that it ends at 50, and removes the keyframes
// starting at 60 and 70.
TEST(SkeletonAnimationProfile, SetLengthCutsAndRemoves) {
    SkeletonAnimationProfile profile("walk");
    profile.addKeyFrame("arm", 40, 20, NodeProperties());
    profile.addKeyFrame("arm", 60, 1, NodeProperties());
    profile.addKeyFrame("leg", 70, 1, NodeProperties());
    profile.setLength(50);
    EXPECT_EQ(profile.getLength(), 50u);
    EXPECT_EQ(keyFramesOf(profile, "arm"), "40+10 ");
    // A node left without keyframes goes.
    std::vector<std::string> nodes;
    Iterator::Iterator<std::string> names = profile.getNodeNames();
    while (names.hasNext()) nodes.push_back(names.next());
    EXPECT_EQ(nodes, std::vector<std::string>{"arm"});
}

// Starts and lengths shrink in proportion to the new length, and a keyframe can end up with no
// frames; scaling down to 2 frames leaves a single keyframe at frame 1.
TEST(SkeletonAnimationProfile, RescaleMovesAndStretches) {
    SkeletonAnimationProfile profile("walk");
    profile.addKeyFrame("arm", 3, 5, NodeProperties());
    profile.addKeyFrame("arm", 8, 1, NodeProperties());
    profile.rescaleLength(500);
    EXPECT_EQ(profile.getLength(), 500u);
    EXPECT_EQ(keyFramesOf(profile, "arm"), "2+2 4+0 ");

    profile.rescaleLength(2);
    EXPECT_EQ(keyFramesOf(profile, "arm"), "1+0 ");
}

// Writing what was read gives the same text again, so every field survives the round trip.
TEST(SkeletonAnimationProfile, TextRoundTripsAndPlacesByTheInnerFrame) {
    SkeletonAnimationProfile profile("wave");
    profile.setSkeletonName("figure");
    profile.setLooping(false);
    profile.setExtraText("note");
    profile.addTrigger(Animation::BaseAnimationProfile::Trigger(4, "step", "left"));
    profile.setLength(21);
    profile.addKeyFrame("arm", 0, 5, movedTo(1, 2));
    profile.addKeyFrame("arm", 10, 0, movedTo(3, 4));
    profile.addKeyFrame("hand", 2, 1, NodeProperties());

    std::ostringstream out;
    profile.write(out, "");
    SkeletonAnimationProfile read("copy");
    std::istringstream in(out.str());
    read.read(in, "");
    EXPECT_FALSE(in.fail());
    std::ostringstream again;
    read.write(again, "");
    EXPECT_EQ(again.str(), out.str());
    EXPECT_EQ(read.getSkeletonName(), "figure");
    EXPECT_FALSE(read.isLooping());
    ASSERT_EQ(read.getTriggers().size(), 1u);
    EXPECT_EQ(read.getTriggers().get(0).data, "left");

    // The key says 9, the keyframe itself 12: it is placed at 12. The second
    // overlaps the first and is dropped.
    std::istringstream moved("1\n{}\n0\n100\n{figure}\n1\n{arm}\n2\n9\n12 3\n< >\n13\n13 1\n< >\n");
    read.read(moved, "");
    EXPECT_EQ(keyFramesOf(read, "arm"), "12+3 ");
    EXPECT_EQ(read.getLength(), 100u);
}

// The count 4000000000 fails the stream after arm's keyframe has been read; that keyframe stays,
// while the old node is gone.
TEST(SkeletonAnimationProfile, UnreadableCountsKeepWhatCameBefore) {
    SkeletonAnimationProfile profile("bad");
    profile.addKeyFrame("old", 0, 1, NodeProperties());
    std::istringstream in("1\n{}\n0\n100\n{figure}\n2\n{arm}\n4000000000\n1\n1 1\n< >\n");
    profile.read(in, "");
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(keyFramesOf(profile, "arm"), "1+1 ");
    EXPECT_EQ(keyFramesOf(profile, "old"), "");

    // A negative count fails the stream and leaves no triggers.
    std::istringstream negative("1\n{}\n-5\n");
    profile.read(negative, "");
    EXPECT_TRUE(negative.fail());
    EXPECT_TRUE(profile.getTriggers().isEmpty());
}

// With 11 frames the natural duration is 11 ms. The first keyframe spans fractions 0 to 0.5 and
// the second sits at 1.0 with no length, so findKeyFrames for 0.75 returns both.
TEST(SkeletonAnimation, SamplesHeldAndInterpolatedFrames) {
    SkeletonAnimationProfile profile("walk");
    profile.setLength(11);
    profile.addKeyFrame("arm", 0, 5, movedTo(0, 0));
    profile.addKeyFrame("arm", 10, 0, movedTo(10, 0));
    const SkeletonAnimation animation(profile);
    EXPECT_EQ(animation.getNaturalDuration().getMilliseconds(), 11);

    SkeletonAnimation::KeyFramePair pair = animation.findKeyFrames("arm", 0.75);
    ASSERT_NE(pair.current, nullptr);
    ASSERT_NE(pair.next, nullptr);
    EXPECT_EQ(pair.current->start, 0.0);
    EXPECT_EQ(pair.current->end, 0.5);
    EXPECT_EQ(pair.next->start, 1.0);
    EXPECT_EQ(pair.next->end, 1.0);

    // At 0.25 the value is held inside the first keyframe. At 0.75 it is halfway from its end at
    // 0.5 to the next start at 1.0, giving 5. Past 1.0 the last value, 10, is held.
    EXPECT_EQ(sampledX(animation, "arm", 0.25), 0.0);
    EXPECT_EQ(sampledX(animation, "arm", 0.75), 5.0);
    EXPECT_EQ(sampledX(animation, "arm", 1.0), 10.0);
    EXPECT_EQ(sampledX(animation, "arm", 3.0), 10.0);

    // An unknown node returns false and leaves out exactly as it was.
    NodeProperties untouched = movedTo(7, 7);
    EXPECT_FALSE(animation.sampleNode("leg", 0.5, untouched));
    EXPECT_EQ(untouched.transform.getTranslation(), Math::Vector2(7, 7));
}

// The only keyframe spans 0.5 to 0.7, and its value is held before and after it.
TEST(SkeletonAnimation, BeforeTheFirstKeyFrameHoldsIt) {
    SkeletonAnimationProfile profile("walk");
    profile.setLength(11);
    profile.addKeyFrame("arm", 5, 2, movedTo(3, 0));
    const SkeletonAnimation animation(profile);
    EXPECT_EQ(sampledX(animation, "arm", 0.0), 3.0);
    EXPECT_EQ(sampledX(animation, "arm", 0.9), 3.0);

    EXPECT_TRUE(animation.isNodeConstant("arm", 0.1, 0.6));
    EXPECT_TRUE(animation.isNodeConstant("arm", 0.55, 0.65));
    EXPECT_TRUE(animation.isNodeConstant("arm", 0.8, 0.9));
    EXPECT_FALSE(animation.isNodeConstant("arm", 0.3, 0.3));
    // A node with no keyframes counts as constant.
    EXPECT_TRUE(animation.isNodeConstant("leg", 0.1, 0.9));
}

// Keyframes span 0 to 0.3 and 0.6 to 0.8. Between them the value moves, so any range that reaches
// into the gap is not constant, while the part after the last keyframe is held.
TEST(SkeletonAnimation, ConstancyEndsAtGaps) {
    SkeletonAnimationProfile profile("walk");
    profile.setLength(11);
    profile.addKeyFrame("arm", 0, 3, movedTo(0, 0));
    profile.addKeyFrame("arm", 6, 2, movedTo(6, 0));
    const SkeletonAnimation animation(profile);
    EXPECT_TRUE(animation.isNodeConstant("arm", 0.0, 0.2));
    EXPECT_FALSE(animation.isNodeConstant("arm", 0.1, 0.4));
    EXPECT_FALSE(animation.isNodeConstant("arm", 0.4, 0.45));
    EXPECT_TRUE(animation.isNodeConstant("arm", 0.9, 0.95));
}

// A skeleton root -> arm -> hand loaded into a live resource manager, and an
// animation of 101 frames moving the arm from x 0 to 100 over the loop while
// the root holds (0, 5).
class SkeletonAnimationPlayTest : public ::testing::Test {
protected:
    // Builds the skeleton root, arm and hand. The hand's default pose sits at (0,1) with the slot
    // "open hand". The profile holds root at (0,5) over frames 0 to 100, puts arm keyframes of no
    // length at 0 and 100, and fires "half" at frame 50, which is fraction 0.5.
    void SetUp() override {
        Animation::registerAnimationResourceTypes();
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);

        std::shared_ptr<Animation::Skeleton> skeleton = std::make_shared<Animation::Skeleton>("figure");
        skeleton->addNode("arm", "root", 1);
        skeleton->addNode("hand", "arm", 2);
        NodeProperties hand = movedTo(0, 1);
        hand.slot = "open hand";
        skeleton->getDefaultPose().setNode("hand", hand);
        resources->getResourceMap(Resource::skeletonType)->add(skeleton, false);

        std::shared_ptr<SkeletonAnimationProfile> profile = std::make_shared<SkeletonAnimationProfile>("figure/wave");
        profile->setSkeletonName("figure");
        profile->setLength(101);
        profile->addTrigger(Animation::BaseAnimationProfile::Trigger(50, "half", ""));
        profile->addKeyFrame("root", 0, 100, movedTo(0, 5));
        profile->addKeyFrame("arm", 0, 0, movedTo(0, 0));
        profile->addKeyFrame("arm", 100, 0, movedTo(100, 0));
        ASSERT_TRUE(resources->getResourceMap(Resource::skeletonAnimType)->add(profile, false));
        animation = std::dynamic_pointer_cast<const SkeletonAnimation>(
            resources->getResource(Resource::skeletonAnimType, "figure/wave"));
        ASSERT_NE(animation, nullptr);
    }

    void TearDown() override { Resource::GlobalResourceManager::setInstance(nullptr); }

    std::shared_ptr<Resource::GlobalResourceManager> resources;
    std::shared_ptr<const SkeletonAnimation> animation;
};

// With the animation's duration in use, the duration starts as the natural 101 ms; it is then set
// to a one-second loop.
TEST_F(SkeletonAnimationPlayTest, StepsGiveTheInterpolatedNodeTransforms) {
    ASSERT_NE(animation->getSkeleton(), nullptr);
    SkeletonAnimationInstance instance("wave");
    instance.setUseAnimationDuration(true);
    instance.setAnimation(animation);
    EXPECT_TRUE(instance.isLooping());
    EXPECT_EQ(instance.getDuration().getMilliseconds(), 101);
    instance.setDuration(ms(1000));

    RecordingUser user;
    instance.attachUser(&user);
    for (int step = 1; step <= 15; ++step) {
        instance.update(ms(100));
        // Each 100 ms step is a tenth of the loop, and arm goes 0 to 100 over the loop, so x = 10
        // * (step % 10). Step 10 lands at 1000 ms, the loop start, where x is 0 again.
        const double expectedX = 10.0 * (step % 10);
        const NodeProperties* arm = instance.getAppliedPose().findNode("arm");
        ASSERT_NE(arm, nullptr);
        EXPECT_NEAR(arm->transform.getTranslation().x(), expectedX, 1e-9) << step;
        // y is 5 because root's (0,5) is carried down to arm.
        EXPECT_NEAR(arm->transform.getTranslation().y(), 5.0, 1e-9) << step;
        // The hand is not animated: default properties, riding on the arm.
        const NodeProperties* hand = instance.getAppliedPose().findNode("hand");
        ASSERT_NE(hand, nullptr);
        EXPECT_NEAR(hand->transform.getTranslation().x(), expectedX, 1e-9) << step;
        EXPECT_EQ(hand->slot, "");
        // The depth 2 matches the value the hand was added with in SetUp.
        EXPECT_EQ(hand->depth, 2.0);
    }
    // "half" fires at 500 and 1500, with the loop end at 1000 between them.
    EXPECT_EQ(user.takeEvents(), (std::vector<std::string>{"half@500", "loopFinished@1000", "half@1500"}));
    // Only root and arm have keyframes, so only they are sampled.
    EXPECT_EQ(instance.getSampledPose().getNodeCount(), 2u);
}

// Merging takes the hand's slot and its (0,1) from the default pose, and root's (0,5) adds to that
// for (0,6).
TEST_F(SkeletonAnimationPlayTest, MergingTheDefaultPoseKeepsItsNodes) {
    SkeletonAnimationInstance instance("wave");
    EXPECT_FALSE(instance.isMergeDefaultPose());
    instance.setAnimation(animation);
    instance.setMergeDefaultPose(true);
    const NodeProperties* hand = instance.getAppliedPose().findNode("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->slot, "open hand");
    EXPECT_EQ(hand->transform.getTranslation(), Math::Vector2(0, 6));
}

// With automatic building off, setTime moves only the sampled pose (50 at the half loop);
// switching it back on rebuilds the applied pose at once.
TEST_F(SkeletonAnimationPlayTest, WithoutAutoBuildOnlyTheSampledPoseMoves) {
    SkeletonAnimationInstance instance("wave");
    instance.setAnimation(animation);
    instance.setLooping();
    instance.setAutoBuild(false);
    instance.setTime(ms(500));
    EXPECT_NEAR(instance.getSampledPose().findNode("arm")->transform.getTranslation().x(), 50.0, 1e-9);
    EXPECT_EQ(instance.getAppliedPose().findNode("arm")->transform.getTranslation().x(), 0.0);
    instance.setAutoBuild(true);
    EXPECT_NEAR(instance.getAppliedPose().findNode("arm")->transform.getTranslation().x(), 50.0, 1e-9);
}

// The clone shares the animation and its 101 ms duration.
TEST_F(SkeletonAnimationPlayTest, ChangingAnimationEmptiesTheSampledPose) {
    SkeletonAnimationInstance instance("wave");
    instance.setAnimation(animation);
    instance.getSampledPose().setNode("extra", NodeProperties());
    std::unique_ptr<Animation::BaseAnimationInstance> copy(instance.clone());
    EXPECT_EQ(copy->getAnimation().lock(), animation);
    EXPECT_EQ(copy->getDuration().getMilliseconds(), 101);

    instance.clearAnimation();
    EXPECT_EQ(instance.getSampledPose().getNodeCount(), 0u);
    // The skeleton held before stays: the applied pose is the bare skeleton.
    EXPECT_EQ(instance.getAppliedPose().getNodeCount(), 3u);
    // With no animation, the natural duration falls back to 1000 ms.
    EXPECT_EQ(instance.getNaturalDuration().getMilliseconds(), 1000);
}

// played held the only shared owner, so after the reset the instance's pointer has expired.
// setTime(900) then changes nothing, and the pose from 500 ms stays: x 10 * 0.5 = 5.
TEST_F(SkeletonAnimationPlayTest, ReleasedAnimationLeavesTheLastPose) {
    std::shared_ptr<SkeletonAnimationProfile> profile = std::make_shared<SkeletonAnimationProfile>("short");
    profile->setSkeletonName("figure");
    profile->setLength(11);
    profile->addKeyFrame("arm", 0, 0, movedTo(0, 0));
    profile->addKeyFrame("arm", 10, 0, movedTo(10, 0));
    std::shared_ptr<const SkeletonAnimation> played = std::make_shared<SkeletonAnimation>(*profile);

    SkeletonAnimationInstance instance("short");
    instance.setAnimation(played);
    instance.setTime(ms(500));
    played.reset();
    instance.setTime(ms(900));
    EXPECT_NEAR(instance.getAppliedPose().findNode("arm")->transform.getTranslation().x(), 5.0, 1e-9);
}

// With 0 or 1 frames the span from the first to the last frame is empty, so the map refuses the
// profile and nothing is stored under "flat".
TEST_F(SkeletonAnimationPlayTest, ProfilesWithoutAFrameAxisAreRefused) {
    Resource::ResourceMap* map = resources->getResourceMap(Resource::skeletonAnimType);
    for (uint32_t length : {0u, 1u}) {
        std::shared_ptr<SkeletonAnimationProfile> profile = std::make_shared<SkeletonAnimationProfile>("flat");
        profile->setLength(length);
        profile->addTrigger(Animation::BaseAnimationProfile::Trigger(0, "t", ""));
        EXPECT_FALSE(map->add(profile, false)) << length;
        EXPECT_EQ(resources->getResource(Resource::skeletonAnimType, "flat"), nullptr);
    }
}

}  // namespace
