/*
 * Writes and reads the head that every profile text shares: the loop flag, the extra text, then
 * the trigger list. It also defines the frame-to-fraction mapping. write and read use the same
 * field order, so text produced by one can be parsed by the other.
 */
#include "graphics/animation/BaseAnimationProfile.h"

#include "foundation/container/ContainerText.h"
#include "foundation/misc/TextHelpers.h"

namespace Project {
namespace Animation {

BaseAnimationProfile::BaseAnimationProfile(const std::string& name)
    : SerializableResource(name), loop(true) {}

BaseAnimationProfile::~BaseAnimationProfile() {}

// The result is unsigned, so a length of 0 wraps to 4294967295 rather than giving -1.
uint32_t BaseAnimationProfile::getLastFrame() const { return getLength() - 1; }

std::ostream& BaseAnimationProfile::write(std::ostream& out, const std::string& baseDirectory) const {
    // Written as 1 or 0 because read parses it with the stream's default bool format, which
    // accepts only those digits.
    out << (loop ? 1 : 0) << '\n';
    Misc::writeBracedString(out, extraText);
    out << '\n' << triggers.size() << '\n';
    for (uint32_t i = 0; i < triggers.size(); ++i) {
        const Trigger& trigger = triggers.get(i);
        Misc::writeBracedString(out, trigger.name);
        out << '\n';
        Misc::writeBracedString(out, trigger.data);
        out << '\n' << trigger.frame << " \n\n";
    }
    return out;
}

std::istream& BaseAnimationProfile::read(std::istream& in, const std::string& baseDirectory) {
    bool looping = loop;
    // A flag that fails to parse leaves loop as it was, but the stream stays failed, so the reads
    // after it fail too.
    if (in >> looping) loop = looping;
    Misc::readBracedString(in, extraText);
    // The list is emptied before the count is read, so a text with no readable count ends with no
    // triggers at all.
    triggers.clear();
    uint32_t count = 0;
    if (!Container::readCount(in, count)) return in;
    // Bounded by the text: each trigger consumes input, the first that
    // cannot be read ends the list.
    for (uint32_t i = 0; i < count; ++i) {
        Trigger trigger;
        if (!Misc::readBracedString(in, trigger.name)) break;
        if (!Misc::readBracedString(in, trigger.data)) break;
        if (!Container::readCount(in, trigger.frame)) break;
        triggers.add(trigger);
    }
    return in;
}

double frameFraction(uint64_t frame, uint32_t lastFrame) {
    if (lastFrame == 0) return 0.0;
    // Frames past lastFrame are not clamped. For example, frame 5 with lastFrame 10 gives 0.5, but
    // frame 15 gives 1.5.
    return static_cast<double>(frame) / static_cast<double>(lastFrame);
}

}  // namespace Animation
}  // namespace Project
