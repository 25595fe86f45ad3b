/*
 * Converts a profile's frame-numbered keyframes, node by node, into keyframes on loop fractions at
 * construction, then answers per-node queries. findKeyFrames locates the keyframes around a time
 * with an upper-bound search, sampleNode turns that pair into properties, and isNodeConstant lets
 * a caller skip nodes whose sample cannot change between two times. The skeleton is resolved from
 * the global resource manager once, in the constructor.
 */
#include "graphics/animation/SkeletonAnimation.h"

#include "foundation/resource/GlobalResourceManager.h"
#include "foundation/resource/ResourceTypes.h"
#include "graphics/animation/KeyFrameMath.h"
#include "graphics/animation/Skeleton.h"
#include "graphics/animation/SkeletonAnimationProfile.h"

namespace Project {
namespace Animation {

namespace {

// Empty when there is no resource manager or the resource found is not a Skeleton.
std::shared_ptr<const Skeleton> findSkeleton(const std::string& name) {
    Resource::GlobalResourceManager* resources = Resource::GlobalResourceManager::getInstance();
    if (!resources) return std::shared_ptr<const Skeleton>();
    return std::dynamic_pointer_cast<const Skeleton>(resources->getResource(Resource::skeletonType, name));
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimationProfile& profile)
    : BaseAnimation(profile), skeleton(findSkeleton(profile.getSkeletonName())) {
    const uint32_t lastFrame = profile.getLastFrame();
    const SkeletonAnimationProfile::NodeKeyFrameMap& nodes = profile.getNodeKeyFrames();
    for (SkeletonAnimationProfile::NodeKeyFrameMap::ConstPosition node = nodes.begin(); node != nodes.end();
         ++node) {
        KeyFrameMap converted;
        const SkeletonAnimationProfile::KeyFrameMap& frames = node->second;
        for (SkeletonAnimationProfile::KeyFrameMap::ConstPosition it = frames.begin(); it != frames.end(); ++it) {
            const SkeletonAnimationProfile::KeyFrame& keyFrame = it->second;
            const double start = frameFraction(keyFrame.frame, lastFrame);
            const double end = frameFraction(keyFrameEnd(keyFrame.frame, keyFrame.length), lastFrame);
            converted.add(start, KeyFrame{start, end, keyFrame.properties});
        }
        // Nodes with no keyframes are left out, so every node in keyFrames has at least one.
        if (!converted.isEmpty()) keyFrames.add(node->first, converted);
    }
}

SkeletonAnimation::~SkeletonAnimation() {}

SkeletonAnimation::KeyFramePair SkeletonAnimation::findKeyFrames(const std::string& nodeName, double t) const {
    KeyFramePair pair{nullptr, nullptr};
    const KeyFrameMap* frames = keyFrames.getPointer(nodeName);
    if (!frames) return pair;
    // The first start greater than t; the entry before it is the last start at or before t. With
    // starts 0.0 (ending 0.2) and 0.5, t = 0.3 gives current at 0.0 and, since it has ended, next
    // at 0.5.
    KeyFrameMap::ConstPosition after = frames->upperBound(t);
    if (after != frames->begin()) {
        KeyFrameMap::ConstPosition before = after;
        --before;
        pair.current = &before->second;
    }
    if (after != frames->end() && (!pair.current || !pair.current->holds(t))) pair.next = &after->second;
    return pair;
}

bool SkeletonAnimation::sampleNode(const std::string& nodeName, double t, NodeProperties& out) const {
    const KeyFramePair pair = findKeyFrames(nodeName, t);
    if (pair.current) {
        // After the last keyframe has ended, with no next, its properties are held.
        if (pair.current->holds(t) || !pair.next) {
            out = pair.current->properties;
        } else {
            // t lies in the gap: next starts after t, and t is at or past the
            // current end, so the span is positive.
            const double x = (t - pair.current->end) / (pair.next->start - pair.current->end);
            interpolateNodeProperties(pair.current->properties, pair.next->properties, x, out);
        }
        return true;
    }
    // Before the first keyframe, that keyframe's properties are used.
    if (pair.next) {
        out = pair.next->properties;
        return true;
    }
    return false;
}

bool SkeletonAnimation::isNodeConstant(const std::string& nodeName, double a, double b) const {
    if (a == b) return false;
    const KeyFramePair atA = findKeyFrames(nodeName, a);
    if (atA.current) {
        // Inside one keyframe at a, the value is constant only if b is inside the same one,
        // whichever of a and b is larger.
        if (atA.current->holds(a)) return atA.current->holds(b);
        // Past the end of the last keyframe the held value stands for any b from that keyframe's
        // start on; an earlier b falls inside it or before it.
        return !atA.next && atA.current->start <= b;
    }
    // Before the first keyframe the value is that keyframe's properties for any b no later than
    // its end.
    if (atA.next) return b <= atA.next->end;
    // Reached only for a node with no keyframes, since a stored map is never empty and so always
    // yields a current or a next; the lookup at b then finds none either, giving true.
    return !findKeyFrames(nodeName, b).current;
}

}  // namespace Animation
}  // namespace Project
