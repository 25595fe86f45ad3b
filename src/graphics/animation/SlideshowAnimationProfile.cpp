/*
 * Holds slideshow keyframes on a frame axis, writes them as text and reads them back. Every
 * keyframe must end by the axis's last frame. addKeyFrame enforces that rule and the overlap rule;
 * read and rescaleLength route every keyframe through it, while setLength trims the kept keyframes
 * in place.
 */
#include "graphics/animation/SlideshowAnimationProfile.h"

#include <cmath>

#include "foundation/container/ContainerText.h"
#include "graphics/animation/KeyFrameMath.h"

namespace Project {
namespace Animation {

SlideshowAnimationProfile::SlideshowAnimationProfile(const std::string& name)
    : BaseAnimationProfile(name), length(1000) {}

SlideshowAnimationProfile::~SlideshowAnimationProfile() {}

std::ostream& SlideshowAnimationProfile::write(std::ostream& out, const std::string& baseDirectory) const {
    BaseAnimationProfile::write(out, baseDirectory);
    out << '\n' << length << ' ' << keyFrames.size() << '\n';
    for (KeyFrameMap::ConstPosition it = keyFrames.begin(); it != keyFrames.end(); ++it) {
        out << it->first << '\n' << it->second.length << ' ';
        writeSlideshowFrameValues(out, it->second.values);
        out << '\n';
    }
    out << '\n';
    return out;
}

std::istream& SlideshowAnimationProfile::read(std::istream& in, const std::string& baseDirectory) {
    clearKeyFrames();
    BaseAnimationProfile::read(in, baseDirectory);
    uint32_t newLength = length;
    // On a failed read, newLength keeps the current length.
    Container::readCount(in, newLength);

    KeyFrameMap read;
    uint32_t count = 0;
    if (Container::readCount(in, count)) {
        // Bounded by the text: every keyframe consumes input.
        for (uint32_t i = 0; i < count; ++i) {
            KeyFrame keyFrame;
            if (!Container::readCount(in, keyFrame.frame)) break;
            if (!Container::readCount(in, keyFrame.length)) break;
            if (!readSlideshowFrameValues(in, keyFrame.values)) break;
            read.set(keyFrame.frame, keyFrame);
        }
    }
    // Applied before the keyframes are added, so their fit is checked against the length just
    // read; with nothing held yet, this only sets the field.
    setLength(newLength);
    for (KeyFrameMap::ConstPosition it = read.begin(); it != read.end(); ++it) {
        // Re-added in frame order, so of two overlapping keyframes the earlier one stays.
        addKeyFrame(it->second.frame, it->second.length, it->second.values);
    }
    return in;
}

void SlideshowAnimationProfile::setLength(uint32_t newLength) {
    if (newLength < length) {
        // Cut to end by the new last frame, not at the new length: a keyframe
        // reaching the length itself would be refused when the profile is read
        // back, and lost. A keyframe is left only when newLength >= 1.
        KeyFrame* last = eraseKeyFramesFrom(keyFrames, newLength);
        // For example, cutting to a length of 100 (last frame 99) leaves a keyframe at 90 holding
        // 20 frames, ending at 110; it is shortened to 9 frames so it ends at 99.
        if (last && keyFrameEnd(last->frame, last->length) > newLength - 1) {
            last->length = newLength - 1 - last->frame;
        }
    }
    length = newLength;
}

void SlideshowAnimationProfile::rescaleLength(uint32_t newLength) {
    if (newLength == length) return;
    const double ratio = rescaleRatio(length, newLength);
    KeyFrameMap previous = keyFrames;
    keyFrames.clear();
    // Set before re-adding, because addKeyFrame checks each keyframe's end against the new last
    // frame.
    length = newLength;
    for (KeyFrameMap::ConstPosition it = previous.begin(); it != previous.end(); ++it) {
        const KeyFrame& keyFrame = it->second;
        addKeyFrame(clampToFrame(std::ceil(ratio * keyFrame.frame)), clampToFrame(std::trunc(ratio * keyFrame.length)),
                    keyFrame.values);
    }
}

void SlideshowAnimationProfile::clearKeyFrames() { keyFrames.clear(); }

bool SlideshowAnimationProfile::addKeyFrame(uint32_t frame, uint32_t frameCount, const SlideshowFrameValues& values) {
    // The taken-frame case is caught here too, since a keyframe's range includes its own first
    // frame.
    if (overlaps(frame, keyFrameLastCovered(frame, frameCount))) return false;
    // An axis of no frames has no last frame, so nothing fits on it.
    if (length == 0 || keyFrameEnd(frame, frameCount) > getLastFrame()) return false;
    return keyFrames.add(frame, KeyFrame(frame, frameCount, values));
}

bool SlideshowAnimationProfile::overlaps(uint32_t a, uint32_t b) const { return keyFramesOverlap(keyFrames, a, b); }

}  // namespace Animation
}  // namespace Project
