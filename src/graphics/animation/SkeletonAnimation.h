#pragma once

#include <memory>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/iterator/Iterator.h"
#include "graphics/animation/BaseAnimation.h"
#include "graphics/animation/NodeProperties.h"

namespace Project {
namespace Animation {

class Skeleton;
class SkeletonAnimationProfile;

// A skeleton animation as it is played: per node, keyframes on fractions
// 0..1 of a loop, each holding its properties for start <= t < end, with the
// gaps between keyframes interpolated. Built once from its profile when the
// profile enters the resource map, then shared unchanged by its instances.
class SkeletonAnimation : public BaseAnimation {
public:
    struct KeyFrame {
        double start;
        double end;
        NodeProperties properties;

        bool holds(double t) const { return start <= t && t < end; }
    };
    typedef Container::Map<double, KeyFrame> KeyFrameMap;

    // The keyframes around a time: current is the last starting at or before
    // it (none before the first start); next is the first starting after it,
    // given only when there is no current or the current has ended.
    struct KeyFramePair {
        const KeyFrame* current;
        const KeyFrame* next;
    };

    // Every keyframe of the profile at frame / (length - 1) to
    // (frame + frames) / (length - 1); the skeleton is the skeleton resource
    // the profile names, looked up now (none when it is not loaded).
    explicit SkeletonAnimation(const SkeletonAnimationProfile& profile);
    ~SkeletonAnimation() override;

    KeyFramePair findKeyFrames(const std::string& nodeName, double t) const;
    // The node's properties at t: held inside a keyframe and after the last
    // one, the first keyframe's before it, interpolated in the gaps. False,
    // and out untouched, for a node the animation does not move.
    bool sampleNode(const std::string& nodeName, double t, NodeProperties& out) const;
    // True when the node's sampled properties cannot differ between a and b
    // because one keyframe holds both (a = b gives false).
    bool isNodeConstant(const std::string& nodeName, double a, double b) const;

    Iterator::Iterator<std::string> getNodeNames() const { return keyFrames.getKeyIterator(); }
    const std::shared_ptr<const Skeleton>& getSkeleton() const { return skeleton; }

private:
    Container::Map<std::string, KeyFrameMap> keyFrames;
    std::shared_ptr<const Skeleton> skeleton;
};

}  // namespace Animation
}  // namespace Project
