/*
 * Stores a skeleton animation's keyframes per node name, writes them as text and reads them back.
 * Every keyframe that enters the store, whether read from text or moved by rescaleLength, goes
 * through addKeyFrame. That is where the per-node overlap check is made, and it creates a node's
 * entry only for a keyframe that is accepted. setLength trims keyframes in place. rescaleLength
 * rebuilds the whole store from a copy.
 */
#include "graphics/animation/SkeletonAnimationProfile.h"

#include <cmath>

#include "foundation/container/ContainerText.h"
#include "foundation/misc/TextHelpers.h"
#include "graphics/animation/KeyFrameMath.h"

namespace Project {
namespace Animation {

namespace {

// Reads one node's keyframes (count, then key, frame, length and properties
// each) into keyFrames; false at the first that cannot be read.
bool readNodeKeyFrames(std::istream& in, SkeletonAnimationProfile::KeyFrameMap& keyFrames) {
    uint32_t count = 0;
    if (!Container::readCount(in, count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t key = 0;
        SkeletonAnimationProfile::KeyFrame keyFrame;
        // The map key is read apart from the frame. A repeated key replaces the earlier keyframe
        // in this node's map. read() later re-adds each keyframe at its own frame, not at this
        // key.
        if (!Container::readCount(in, key)) return false;
        if (!Container::readCount(in, keyFrame.frame)) return false;
        if (!Container::readCount(in, keyFrame.length)) return false;
        if (!readNodeProperties(in, keyFrame.properties)) return false;
        keyFrames.set(key, keyFrame);
    }
    return true;
}

}  // namespace

SkeletonAnimationProfile::SkeletonAnimationProfile(const std::string& name)
    : BaseAnimationProfile(name), length(1000) {}

SkeletonAnimationProfile::~SkeletonAnimationProfile() {}

std::ostream& SkeletonAnimationProfile::write(std::ostream& out, const std::string& baseDirectory) const {
    BaseAnimationProfile::write(out, baseDirectory);
    out << length << '\n';
    Misc::writeBracedString(out, skeletonName);
    out << '\n' << keyFrames.size() << '\n';
    for (NodeKeyFrameMap::ConstPosition node = keyFrames.begin(); node != keyFrames.end(); ++node) {
        Misc::writeBracedString(out, node->first);
        out << '\n' << node->second.size() << '\n';
        for (KeyFrameMap::ConstPosition it = node->second.begin(); it != node->second.end(); ++it) {
            out << it->first << '\n' << it->second.frame << ' ' << it->second.length << '\n';
            writeNodeProperties(out, it->second.properties);
            out << '\n';
        }
        out << '\n';
    }
    return out;
}

std::istream& SkeletonAnimationProfile::read(std::istream& in, const std::string& baseDirectory) {
    BaseAnimationProfile::read(in, baseDirectory);
    // Cleared after the shared head is read, so earlier keyframes are gone even when the text
    // stops right after it.
    clearKeyFrames();
    uint32_t newLength = length;
    // When no length can be read, the current length stays; it is assigned directly because no
    // keyframes are held at this point.
    if (Container::readCount(in, newLength)) length = newLength;
    Misc::readBracedString(in, skeletonName);

    // Keyframes are gathered in a separate map first, so the overlap checks run afterwards through
    // addKeyFrame, node by node in key order.
    NodeKeyFrameMap read;
    uint32_t nodeCount = 0;
    if (Container::readCount(in, nodeCount)) {
        // Bounded by the text: every node and keyframe consumes input.
        for (uint32_t i = 0; i < nodeCount; ++i) {
            std::string nodeName;
            if (!Misc::readBracedString(in, nodeName)) break;
            // A node listed twice keeps its later keyframes; a node cut short
            // keeps those read before the cut.
            KeyFrameMap nodeKeyFrames;
            const bool complete = readNodeKeyFrames(in, nodeKeyFrames);
            read.set(nodeName, nodeKeyFrames);
            if (!complete) break;
        }
    }
    // Where two keyframes of a node overlap, the one met first in key order is kept and the later
    // one is refused.
    for (NodeKeyFrameMap::ConstPosition node = read.begin(); node != read.end(); ++node) {
        for (KeyFrameMap::ConstPosition it = node->second.begin(); it != node->second.end(); ++it) {
            addKeyFrame(node->first, it->second.frame, it->second.length, it->second.properties);
        }
    }
    return in;
}

void SkeletonAnimationProfile::setLength(uint32_t newLength) {
    // Growing the length only changes the field; keyframes beyond the old length are left alone.
    if (newLength < length) {
        for (NodeKeyFrameMap::Position node = keyFrames.begin(); node != keyFrames.end();) {
            // Gives the last keyframe left in the node, or null when none remains, in which case
            // the node itself is erased below.
            KeyFrame* last = eraseKeyFramesFrom(node->second, newLength);
            // For example, when cutting from 1000 to 500, a keyframe at 400 holding 200 frames
            // ends at 600, so it is shortened to hold 100.
            if (last && keyFrameEnd(last->frame, last->length) > newLength) last->length = newLength - last->frame;
            if (last) {
                ++node;
            } else {
                // The position is advanced before erasing, so the loop never steps from an erased
                // entry.
                NodeKeyFrameMap::Position emptied = node++;
                keyFrames.eraseAt(emptied);
            }
        }
    }
    length = newLength;
}

void SkeletonAnimationProfile::rescaleLength(uint32_t newLength) {
    if (newLength == length) return;
    const double ratio = rescaleRatio(length, newLength);
    // The old keyframes are copied out because addKeyFrame must check each moved keyframe against
    // those already re-added.
    NodeKeyFrameMap previous = keyFrames;
    keyFrames.clear();
    length = newLength;
    for (NodeKeyFrameMap::ConstPosition node = previous.begin(); node != previous.end(); ++node) {
        for (KeyFrameMap::ConstPosition it = node->second.begin(); it != node->second.end(); ++it) {
            const KeyFrame& keyFrame = it->second;
            // With a ratio of 0.5, a keyframe at frame 3 holding 5 frames moves to ceil(1.5) = 2
            // and holds trunc(2.5) = 2 frames.
            addKeyFrame(node->first, clampToFrame(std::ceil(ratio * keyFrame.frame)),
                        clampToFrame(std::trunc(ratio * keyFrame.length)), keyFrame.properties);
        }
    }
}

void SkeletonAnimationProfile::clearKeyFrames() { keyFrames.clear(); }

bool SkeletonAnimationProfile::addKeyFrame(const std::string& nodeName, uint32_t frame, uint32_t frameCount,
                                           const NodeProperties& properties) {
    // The overlap is checked before the node entry is made, so a refused keyframe never leaves an
    // empty node behind.
    if (overlaps(nodeName, frame, keyFrameLastCovered(frame, frameCount))) return false;
    KeyFrameMap* frames = keyFrames.getPointer(nodeName);
    if (!frames) {
        keyFrames.add(nodeName, KeyFrameMap());
        // The pointer is fetched again after adding, because the node was absent when it was first
        // looked up.
        frames = keyFrames.getPointer(nodeName);
    }
    return frames->add(frame, KeyFrame(frame, frameCount, properties));
}

bool SkeletonAnimationProfile::overlaps(const std::string& nodeName, uint32_t a, uint32_t b) const {
    const KeyFrameMap* frames = keyFrames.getPointer(nodeName);
    // A node with no entry has no keyframes, so nothing overlaps it.
    return frames && keyFramesOverlap(*frames, a, b);
}

void SkeletonAnimationProfile::removeNodeIfEmpty(const std::string& nodeName) {
    const KeyFrameMap* frames = keyFrames.getPointer(nodeName);
    if (frames && frames->isEmpty()) keyFrames.remove(nodeName);
}

Iterator::Iterator<SkeletonAnimationProfile::KeyFrame> SkeletonAnimationProfile::getKeyFrames(
    const std::string& nodeName) const {
    const KeyFrameMap* frames = keyFrames.getPointer(nodeName);
    return frames ? frames->getValueIterator() : Iterator::Iterator<KeyFrame>();
}

}  // namespace Animation
}  // namespace Project
