#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "foundation/container/Map.h"
#include "foundation/iterator/Iterator.h"
#include "graphics/animation/BaseAnimationProfile.h"
#include "graphics/animation/NodeProperties.h"

namespace Project {
namespace Animation {

// The editable form of a skeleton animation (resource type "skeletonAnim"):
// for each node name, keyframes on the frame axis, each holding a complete
// NodeProperties record for a number of frames, and the name of the skeleton
// it moves.
//
// Invariant: within one node the frame ranges
// [frame, frame + max(length, 1) - 1] of its keyframes do not overlap, and no
// node is left without keyframes.
class SkeletonAnimationProfile : public BaseAnimationProfile {
public:
    struct KeyFrame {
        KeyFrame() : frame(0), length(0) {}
        KeyFrame(uint32_t frame, uint32_t length, const NodeProperties& properties)
            : frame(frame), length(length), properties(properties) {}

        // The first frame, and how many frames it holds (0 is allowed).
        uint32_t frame;
        uint32_t length;
        NodeProperties properties;
    };
    typedef Container::Map<uint32_t, KeyFrame> KeyFrameMap;
    typedef Container::Map<std::string, KeyFrameMap> NodeKeyFrameMap;

    // No keyframes, no skeleton name, 1000 frames, looping, no triggers.
    explicit SkeletonAnimationProfile(const std::string& name);
    ~SkeletonAnimationProfile() override;

    // After the shared head: the length, the braced skeleton name, then per
    // node by name its braced name and its keyframes by frame.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // Everything read is added again through addKeyFrame at the frame written
    // inside each keyframe, so overlapping keyframes of a text are dropped.
    // Reading stops at the first keyframe that cannot be read, keeping those
    // before it.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

    uint32_t getLength() const override { return length; }
    // Keyframes reaching past a shorter length are cut to end at it; those
    // starting at or after it are removed, and nodes left empty with them.
    void setLength(uint32_t newLength) override;
    // Every keyframe moves to ceil(ratio x frame) and holds ratio x length
    // frames (truncated); one that then overlaps another is dropped.
    void rescaleLength(uint32_t newLength) override;
    void clearKeyFrames() override;

    // False, and nothing is stored, when the keyframe would overlap one of
    // the node's keyframes. Frames beyond the length are accepted.
    bool addKeyFrame(const std::string& nodeName, uint32_t frame, uint32_t frameCount,
                     const NodeProperties& properties);
    // Whether [min(a, b), max(a, b)] meets a keyframe of the node.
    bool overlaps(const std::string& nodeName, uint32_t a, uint32_t b) const;
    // Removes the node when it holds no keyframe.
    void removeNodeIfEmpty(const std::string& nodeName);

    Iterator::Iterator<std::string> getNodeNames() const { return keyFrames.getKeyIterator(); }
    // In frame order; empty for a node without keyframes.
    Iterator::Iterator<KeyFrame> getKeyFrames(const std::string& nodeName) const;
    const NodeKeyFrameMap& getNodeKeyFrames() const { return keyFrames; }

    // The skeleton resource the animation moves.
    const std::string& getSkeletonName() const { return skeletonName; }
    void setSkeletonName(const std::string& name) { skeletonName = name; }

private:
    NodeKeyFrameMap keyFrames;
    std::string skeletonName;
    uint32_t length;
};

}  // namespace Animation
}  // namespace Project
