#pragma once

#include <memory>
#include <string>

#include "graphics/animation/AppliedPose.h"
#include "graphics/animation/BaseAnimationInstance.h"
#include "graphics/animation/Pose.h"

namespace Project {
namespace Animation {

class Skeleton;
class SkeletonAnimation;

// Plays a skeleton animation: at every change of time it samples the nodes
// whose value can have changed into a working pose, then lays that pose onto
// the skeleton as an applied pose ready for drawing, and tells its users.
//
// The instance owns neither the animation nor the skeleton; once either is
// released, sampling stops and the last applied pose stays.
class SkeletonAnimationInstance : public BaseAnimationInstance {
public:
    // No animation, no skeleton, empty poses, building on, merging off.
    explicit SkeletonAnimationInstance(const std::string& name);
    ~SkeletonAnimationInstance() override;

    SkeletonAnimationInstance(const SkeletonAnimationInstance&) = delete;
    SkeletonAnimationInstance& operator=(const SkeletonAnimationInstance&) = delete;

    Timing::Time getNaturalDuration() const override;
    std::weak_ptr<const BaseAnimation> getAnimation() const override;
    // The same name and animation, at the animation's natural duration; time,
    // loop count, users and flags start afresh.
    BaseAnimationInstance* clone() const override;

    // Empties the working pose, attaches the animation (an empty reference
    // detaches), takes its skeleton when it has one (otherwise the skeleton
    // held before stays) and samples every node.
    void setAnimation(const std::weak_ptr<const SkeletonAnimation>& newAnimation);
    void clearAnimation();
    std::weak_ptr<const SkeletonAnimation> getSkeletonAnimation() const { return animation; }
    std::weak_ptr<const Skeleton> getSkeleton() const { return skeleton; }

    // The sampled nodes, one per animated node, relative to their parents.
    // Nodes the animation does not move keep whatever the owner set here.
    const Pose& getSampledPose() const { return pose; }
    Pose& getSampledPose() { return pose; }
    // The sampled pose laid onto the skeleton.
    const AppliedPose& getAppliedPose() const { return appliedPose; }

    // When off, time changes update the sampled pose only.
    void setAutoBuild(bool build);
    bool isAutoBuild() const { return autoBuild; }
    // When on, the applied pose is built from the skeleton's default pose
    // with the sampled nodes merged over it, instead of from the sampled
    // nodes alone (where unsampled nodes get default properties).
    void setMergeDefaultPose(bool merge);
    bool isMergeDefaultPose() const { return mergeDefaultPose; }

    // Samples every animated node (or, with onlyChanged, those that can have
    // changed since previousFraction) at the current loop fraction, then
    // rebuilds the applied pose and tells the users.
    void sample(bool onlyChanged, double previousFraction);

protected:
    void onTimeChanged(const Timing::Time& previousTime) override;

private:
    void rebuild();

    std::weak_ptr<const SkeletonAnimation> animation;
    std::weak_ptr<const Skeleton> skeleton;
    Pose pose;
    AppliedPose appliedPose;
    bool mergeDefaultPose;
    bool autoBuild;
};

}  // namespace Animation
}  // namespace Project
