/*
 * Loads animation resources from list files in the fixture folder through a GlobalResourceManager,
 * then fetches each by type id and name and checks what was read. Each test gets the animation
 * resource types registered and a fresh manager installed as the global instance, which TearDown
 * removes again. Skeleton lists are loaded before lists that name a skeleton, since a skeleton
 * animation is expected to point at the very Skeleton the skeleton list produced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/animation/SkeletonAnimation.h"
#include "graphics/animation/SlideshowAnimation.h"
#include "graphics/animation/SlotLayerMap.h"

using namespace Project;

namespace {

// PROJECT_FIXTURE_DIR is a macro expanding to a string; every list file below is under its
// animation folder.
const std::string fixtures = std::string(PROJECT_FIXTURE_DIR) + "/animation";

// The animation types registered and a live resource manager, as at start-up.
class AnimationResourceListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Animation::registerAnimationResourceTypes();
        resources = std::make_shared<Resource::GlobalResourceManager>();
        Resource::GlobalResourceManager::setInstance(resources);
    }

    // Clearing the global instance keeps one test's manager and its resources from reaching the
    // next test.
    void TearDown() override { Resource::GlobalResourceManager::setInstance(nullptr); }

    template <typename T>
    std::shared_ptr<const T> get(int typeId, const std::string& name) {
        // dynamic_pointer_cast gives null both when no resource has that name and when it has
        // another type, so each ASSERT_NE catches either.
        return std::dynamic_pointer_cast<const T>(resources->getResource(typeId, name));
    }

    std::shared_ptr<Resource::GlobalResourceManager> resources;
};

TEST_F(AnimationResourceListTest, SkeletonsPosesAndSlotLayersLoadFromTheirLists) {
    ASSERT_TRUE(resources->getResourceMap(Resource::skeletonType)->loadList(fixtures + "/figure.skd", false));
    std::shared_ptr<const Animation::Skeleton> figure = get<Animation::Skeleton>(Resource::skeletonType, "figure");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getNodeCount(), 3u);
    // The list gives the child before its parent, yet the hand still ends up under the arm.
    EXPECT_EQ(figure->findNode("hand")->getParent()->getName(), "arm");
    EXPECT_EQ(figure->getDefaultPose().findNode("hand")->slot, "open hand");
    EXPECT_EQ(figure->getExtraText(), "a figure listed child first");
    // A cycle is left out of its skeleton; the list goes on.
    std::shared_ptr<const Animation::Skeleton> knot = get<Animation::Skeleton>(Resource::skeletonType, "knot");
    ASSERT_NE(knot, nullptr);
    EXPECT_EQ(knot->getNodeCount(), 2u);
    EXPECT_EQ(knot->findNode("tail")->getDepthOffset(), 3.0);

    ASSERT_TRUE(resources->getResourceMap(Resource::poseType)->loadList(fixtures + "/figure.pod", false));
    // Poses are named by skeleton and pose, joined by a slash.
    std::shared_ptr<const Animation::Pose> reach = get<Animation::Pose>(Resource::poseType, "figure/reach");
    ASSERT_NE(reach, nullptr);
    EXPECT_EQ(reach->getSkeletonName(), "figure");
    EXPECT_EQ(reach->getData(), "< speed: 2 >");
    EXPECT_FALSE(reach->findNode("hand")->enabled);
    std::shared_ptr<const Animation::Pose> rest = get<Animation::Pose>(Resource::poseType, "figure/rest");
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->findNode("arm")->depth, 4.0);

    ASSERT_TRUE(resources->getResourceMap(Resource::slotLayerMapType)->loadList(fixtures + "/figure.sld", false));
    std::shared_ptr<const Animation::SlotLayerMap> layers =
        get<Animation::SlotLayerMap>(Resource::slotLayerMapType, "figure/layers");
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->find("arm")->size(), 2u);
    EXPECT_TRUE(layers->hasLayers("hand"));
}

TEST_F(AnimationResourceListTest, AnimationListsHoldRuntimeAnimations) {
    ASSERT_TRUE(resources->getResourceMap(Resource::skeletonType)->loadList(fixtures + "/figure.skd", false));
    Resource::ResourceMap* skeletonAnimations = resources->getResourceMap(Resource::skeletonAnimType);
    // The skeleton list loaded above must come first, since the wave animation is checked against
    // the skeleton it produced.
    ASSERT_TRUE(skeletonAnimations->loadListWithRoot(fixtures + "/figure.kad", "kan", false));

    std::shared_ptr<const Animation::SkeletonAnimation> wave =
        get<Animation::SkeletonAnimation>(Resource::skeletonAnimType, "figure/wave");
    ASSERT_NE(wave, nullptr);
    // Pointer equality: the animation shares the loaded skeleton rather than holding a copy.
    EXPECT_EQ(wave->getSkeleton(), get<Animation::Skeleton>(Resource::skeletonType, "figure"));
    EXPECT_EQ(wave->getNaturalDuration().getMilliseconds(), 101);
    EXPECT_EQ(wave->getTriggers().size(), 1u);
    Animation::NodeProperties arm;
    ASSERT_TRUE(wave->sampleNode("arm", 0.25, arm));
    // Sampling at 0.25 gives the arm an x translation of 25.
    EXPECT_DOUBLE_EQ(arm.transform.getTranslation().x(), 25.0);

    // One frame has no frame axis: refused.
    EXPECT_EQ(resources->getResource(Resource::skeletonAnimType, "figure/flat"), nullptr);
    // A keyframe count that is no count reads no keyframes.
    std::shared_ptr<const Animation::SkeletonAnimation> bad =
        get<Animation::SkeletonAnimation>(Resource::skeletonAnimType, "figure/badcount");
    ASSERT_NE(bad, nullptr);
    // The animation still loads, but its node-name iterator is empty.
    EXPECT_FALSE(bad->getNodeNames().hasNext());

    Resource::ResourceMap* slideshows = resources->getResourceMap(Resource::slideshowAnimType);
    ASSERT_TRUE(slideshows->loadListWithRoot(fixtures + "/blink.sad", "san", false));
    std::shared_ptr<const Animation::SlideshowAnimation> blink =
        get<Animation::SlideshowAnimation>(Resource::slideshowAnimType, "blink");
    ASSERT_NE(blink, nullptr);
    EXPECT_FALSE(blink->isLooping());
    EXPECT_EQ(blink->getFrames().size(), 2u);
}

}  // namespace
