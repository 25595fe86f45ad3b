/*
 * Plays a skeleton animation on a pose: each time change re-samples the animated nodes into the
 * instance's own pose, then rebuild turns that pose, optionally merged into a copy of the
 * skeleton's default pose, into the applied pose and calls notifyUpdate. The animation and the
 * skeleton are held weakly and locked on each use. The skeleton is replaced only when a new
 * animation supplies one, so it survives clearing the animation.
 */
#include "graphics/animation/SkeletonAnimationInstance.h"

#include "graphics/animation/Skeleton.h"
#include "graphics/animation/SkeletonAnimation.h"

namespace Project {
namespace Animation {

SkeletonAnimationInstance::SkeletonAnimationInstance(const std::string& name)
    : BaseAnimationInstance(name), pose(std::string()), mergeDefaultPose(false), autoBuild(true) {}

SkeletonAnimationInstance::~SkeletonAnimationInstance() {}

Timing::Time SkeletonAnimationInstance::getNaturalDuration() const {
    std::shared_ptr<const SkeletonAnimation> playing = animation.lock();
    // An expired animation falls back to the base instance's duration.
    return playing ? playing->getNaturalDuration() : BaseAnimationInstance::getNaturalDuration();
}

std::weak_ptr<const BaseAnimation> SkeletonAnimationInstance::getAnimation() const { return animation; }

BaseAnimationInstance* SkeletonAnimationInstance::clone() const {
    SkeletonAnimationInstance* copy = new SkeletonAnimationInstance(getName());
    copy->setAnimation(animation);
    // The copy gets this instance's natural duration.
    copy->setDuration(getNaturalDuration());
    return copy;
}

void SkeletonAnimationInstance::setAnimation(const std::weak_ptr<const SkeletonAnimation>& newAnimation) {
    // Cleared first so nodes moved only by the previous animation do not stay in the pose;
    // clearAnimation therefore leaves it empty.
    pose.clearNodes();
    animation = newAnimation;
    onAnimationChanged();
    std::shared_ptr<const SkeletonAnimation> playing = animation.lock();
    if (playing && playing->getSkeleton()) skeleton = playing->getSkeleton();
    // With onlyChanged false every animated node is sampled; the previous fraction is then unused.
    sample(false, 0.0);
}

void SkeletonAnimationInstance::clearAnimation() { setAnimation(std::weak_ptr<const SkeletonAnimation>()); }

void SkeletonAnimationInstance::setAutoBuild(bool build) {
    // An unchanged flag skips the rebuild.
    if (build == autoBuild) return;
    autoBuild = build;
    rebuild();
}

void SkeletonAnimationInstance::setMergeDefaultPose(bool merge) {
    if (merge == mergeDefaultPose) return;
    mergeDefaultPose = merge;
    rebuild();
}

void SkeletonAnimationInstance::sample(bool onlyChanged, double previousFraction) {
    std::shared_ptr<const SkeletonAnimation> playing = animation.lock();
    if (playing) {
        const double t = getLoopFraction();
        Iterator::Iterator<std::string> names = playing->getNodeNames();
        while (names.hasNext()) {
            const std::string& name = names.next();
            // Skipping leaves the node as the previous sample stored it, which equals the new
            // sample when the node is constant.
            if (onlyChanged && playing->isNodeConstant(name, previousFraction, t)) continue;
            NodeProperties* stored = pose.findNode(name);
            // Existing nodes are overwritten in place; a new node is added only when sampling
            // gives a value.
            if (stored) {
                playing->sampleNode(name, t, *stored);
            } else {
                NodeProperties sampled;
                if (playing->sampleNode(name, t, sampled)) pose.setNode(name, sampled);
            }
        }
    }
    // Runs even without a live animation, so the applied pose follows a cleared pose.
    rebuild();
}

void SkeletonAnimationInstance::onTimeChanged(const Timing::Time& previousTime) {
    // Compares the loop fraction of the previous time with the current one to find nodes that
    // cannot have changed.
    sample(true, getFractionOf(previousTime));
}

void SkeletonAnimationInstance::rebuild() {
    std::shared_ptr<const Skeleton> held = skeleton.lock();
    // Without auto-build or a live skeleton the applied pose keeps its last contents, yet
    // notifyUpdate is still called.
    if (autoBuild && held) {
        appliedPose.clearNodes();
        if (mergeDefaultPose) {
            // A copy of the default pose with the sampled pose merged in; the skeleton's own
            // default pose is not changed.
            Pose merged(held->getDefaultPose());
            merged.mergeFrom(pose);
            AppliedPose::build(merged, *held, appliedPose);
        } else {
            AppliedPose::build(pose, *held, appliedPose);
        }
    }
    notifyUpdate();
}

}  // namespace Animation
}  // namespace Project
