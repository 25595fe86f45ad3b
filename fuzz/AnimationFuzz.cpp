// Arbitrary bytes as the texts of skeletons, poses, slot-layer maps and the
// two animation profiles, each alone and read through their resource lists.
// The first byte picks the reader; the rest is the text.
//
// Besides "no crash, no huge allocation, no endless loop", it checks what
// must hold whatever a custom level brings: a body that read cleanly writes a
// text that reads back to the same thing; a skeleton always keeps its root,
// its tree and nothing but resolvable nodes; an applied pose holds only nodes
// of its skeleton; and an animation built from any profile plays without
// trouble.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceMap.h"
#include "foundation/resource/ResourceTypes.h"
#include "foundation/timing/Time.h"
#include "graphics/animation/AnimationInstanceUser.h"
#include "graphics/animation/AnimationResourceTypes.h"
#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/Pose.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/animation/SkeletonAnimation.h"
#include "graphics/animation/SkeletonAnimationInstance.h"
#include "graphics/animation/SkeletonAnimationProfile.h"
#include "graphics/animation/SlideshowAnimation.h"
#include "graphics/animation/SlideshowAnimationProfile.h"
#include "graphics/animation/SlideshowArrayAnimationInstance.h"
#include "graphics/animation/SlotLayerMap.h"

using namespace Project;

namespace {

// No such folder exists: nothing is ever resolved against it.
const std::string baseFolder = "/nonexistent-fuzz-folder";

void require(bool condition) {
    if (!condition) std::abort();
}

template <typename T>
std::string textOf(const T& resource) {
    std::ostringstream out;
    resource.write(out, baseFolder);
    return out.str();
}

// What a clean read writes must read back cleanly to the same text.
template <typename T>
void requireTextRoundTrip(const T& resource) {
    const std::string text = textOf(resource);
    T copy(resource.getName());
    std::istringstream in(text);
    copy.read(in, baseFolder);
    require(!in.fail());
    require(textOf(copy) == text);
}

// A node's place in the tree, whatever order siblings are written in.
std::string placeOf(const Animation::Skeleton::Node* node) {
    std::ostringstream out;
    out << node->getName() << '<' << (node->getParent() ? node->getParent()->getName() : std::string("-")) << ':'
        << node->getDepthOffset();
    return out.str();
}

// Every node of the skeleton, as the names of an empty pose laid onto it.
Animation::AppliedPose everyNode(const Animation::Skeleton& skeleton) {
    Animation::AppliedPose applied;
    Animation::AppliedPose::build(Animation::Pose(""), skeleton, applied);
    return applied;
}

void requireSoundSkeleton(const Animation::Skeleton& skeleton) {
    const Animation::Skeleton::Node* root = skeleton.getRoot();
    require(root && root->getName() == "root" && !root->getParent());
    require(skeleton.findNode("root") == root);
    // The walk down from the root reaches every node once: no node hangs
    // outside the tree and there is no cycle.
    const Animation::AppliedPose applied = everyNode(skeleton);
    require(applied.getNodeCount() == skeleton.getNodeCount());
    Iterator::Iterator<std::string> names = applied.getNodeNames();
    while (names.hasNext()) {
        const Animation::Skeleton::Node* node = skeleton.findNode(names.next());
        require(node != nullptr);
        if (node->getParent()) {
            require(node->getParent()->getChildren().contains(const_cast<Animation::Skeleton::Node*>(node)));
        }
    }
    // The default pose lays onto it too, whatever it holds.
    Animation::AppliedPose posed;
    Animation::AppliedPose::build(skeleton.getDefaultPose(), skeleton, posed);
    require(posed.getNodeCount() <= skeleton.getNodeCount());
}

void fuzzSkeleton(const std::string& text) {
    Animation::Skeleton skeleton("fuzz");
    std::istringstream in(text);
    skeleton.read(in, baseFolder);
    requireSoundSkeleton(skeleton);
    if (in.fail()) return;

    const std::string written = textOf(skeleton);
    Animation::Skeleton copy("fuzz");
    std::istringstream again(written);
    copy.read(again, baseFolder);
    require(!again.fail());
    require(copy.getNodeCount() == skeleton.getNodeCount());
    const Animation::AppliedPose applied = everyNode(skeleton);
    Iterator::Iterator<std::string> names = applied.getNodeNames();
    while (names.hasNext()) {
        const std::string& name = names.next();
        const Animation::Skeleton::Node* node = copy.findNode(name);
        require(node && placeOf(node) == placeOf(skeleton.findNode(name)));
    }
    require(textOf(copy.getDefaultPose()) == textOf(skeleton.getDefaultPose()));
    require(copy.getExtraText() == skeleton.getExtraText());
}

template <typename T>
void fuzzBody(const std::string& text) {
    T resource("fuzz");
    std::istringstream in(text);
    resource.read(in, baseFolder);
    if (!in.fail()) requireTextRoundTrip(resource);
}

class CountingUser : public Animation::AnimationInstanceUser {
public:
    void onAnimationUpdate(Animation::BaseAnimationInstance* instance) override { ++updates; }
    void onAnimationEvent(Animation::BaseAnimationInstance* instance, const Animation::AnimationEvent& event) override {
        ++events;
    }
    uint64_t updates = 0;
    uint64_t events = 0;
};

// A world's worth of steps, forwards and a little backwards.
template <typename Instance>
void play(Instance& instance) {
    CountingUser user;
    instance.attachUser(&user);
    for (int step = 0; step < 40; ++step) instance.update(Timing::Time(static_cast<int32_t>(17)));
    instance.update(Timing::Time(static_cast<int32_t>(-50)));
    instance.setTimeFraction(0.5);
    require(instance.getDuration().getMilliseconds() >= 1);
}

// The text's first part is a skeleton list, the rest a skeleton animation's
// own file: the animation is built over the loaded skeleton and played.
void fuzzSkeletonAnimation(const std::string& text) {
    const size_t cut = text.size() / 2;
    std::shared_ptr<Resource::GlobalResourceManager> resources = std::make_shared<Resource::GlobalResourceManager>();
    Resource::GlobalResourceManager::setInstance(resources);
    std::istringstream skeletons(text.substr(0, cut));
    resources->getResourceMap(Resource::skeletonType)->readList(skeletons, baseFolder, false);

    std::shared_ptr<Animation::SkeletonAnimationProfile> profile =
        std::make_shared<Animation::SkeletonAnimationProfile>("fuzz");
    std::istringstream in(text.substr(cut));
    profile->read(in, baseFolder);
    if (!in.fail()) requireTextRoundTrip(*profile);

    const bool stored = resources->getResourceMap(Resource::skeletonAnimType)->add(profile, false);
    require(stored == (profile->getLength() >= 2));
    std::shared_ptr<const Animation::SkeletonAnimation> animation =
        std::dynamic_pointer_cast<const Animation::SkeletonAnimation>(
            resources->getResource(Resource::skeletonAnimType, "fuzz"));
    if (animation) {
        Animation::SkeletonAnimationInstance instance("fuzz");
        instance.setUseAnimationDuration(true);
        instance.setAnimation(animation);
        instance.setMergeDefaultPose(true);
        play(instance);
        std::shared_ptr<const Animation::Skeleton> skeleton = instance.getSkeleton().lock();
        Iterator::Iterator<std::string> names = instance.getAppliedPose().getNodeNames();
        while (names.hasNext()) require(skeleton && skeleton->findNode(names.next()));
    }
    Resource::GlobalResourceManager::setInstance(nullptr);
}

void fuzzSlideshowAnimation(const std::string& text) {
    std::shared_ptr<Animation::SlideshowAnimationProfile> profile =
        std::make_shared<Animation::SlideshowAnimationProfile>("fuzz");
    std::istringstream in(text);
    profile->read(in, baseFolder);
    if (!in.fail()) requireTextRoundTrip(*profile);
    if (profile->getLength() < 2) return;
    std::shared_ptr<const Animation::SlideshowAnimation> animation =
        std::make_shared<Animation::SlideshowAnimation>(*profile);
    Animation::SlideshowArrayAnimationInstance instance("fuzz");
    instance.setUseAnimationDuration(true);
    instance.setAnimation(animation);
    play(instance);
    instance.getFrameIndex(3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Animation::registerAnimationResourceTypes();
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 6) {
        case 0: fuzzSkeleton(text); break;
        case 1: fuzzBody<Animation::Pose>(text); break;
        case 2: fuzzBody<Animation::SlotLayerMap>(text); break;
        case 3: fuzzBody<Animation::SkeletonAnimationProfile>(text); break;
        case 4: fuzzSkeletonAnimation(text); break;
        case 5: fuzzSlideshowAnimation(text); break;
    }
    return 0;
}
