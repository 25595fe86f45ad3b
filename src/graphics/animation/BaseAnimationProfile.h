#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "foundation/container/Vector.h"
#include "foundation/resource/SerializableResource.h"

namespace Project {
namespace Animation {

// The editable, serialisable form of an animation as its file holds it: a
// loop flag, a free text, named triggers on frames, and (in the derived
// profiles) keyframes on a frame axis of a given length. The resource map
// turns each profile into its runtime animation, which maps frame f to the
// fraction f / (length - 1) of one loop; so a usable profile is at least two
// frames long.
class BaseAnimationProfile : public Resource::SerializableResource {
public:
    struct Trigger {
        Trigger() : frame(0) {}
        Trigger(uint32_t frame, const std::string& name, const std::string& data)
            : frame(frame), name(name), data(data) {}

        uint32_t frame;
        // Handed to the users as the event's name and data.
        std::string name;
        std::string data;
    };
    typedef Container::Vector<Trigger> TriggerList;

    explicit BaseAnimationProfile(const std::string& name);
    ~BaseAnimationProfile() override;

    // The head every profile text starts with: the loop flag (1 or 0), the
    // braced extra text, the trigger count and each trigger's braced name,
    // braced data and frame. The derived profiles write and read their own
    // part right after it.
    std::ostream& write(std::ostream& out, const std::string& baseDirectory) const override;
    // The trigger list is replaced; a trigger that cannot be read completely
    // ends it, keeping those before it, and leaves the stream failed.
    std::istream& read(std::istream& in, const std::string& baseDirectory) override;

    // In frames.
    virtual uint32_t getLength() const = 0;
    // getLength() - 1; meaningful only for a length of at least 1.
    virtual uint32_t getLastFrame() const;
    // Truncating: keyframes beyond the new length are cut or removed.
    virtual void setLength(uint32_t length) = 0;
    // Scaling: keyframes move and stretch with the new length.
    virtual void rescaleLength(uint32_t length) = 0;
    virtual void clearKeyFrames() = 0;

    // Whether instances repeat for ever.
    bool isLooping() const { return loop; }
    void setLooping(bool value) { loop = value; }
    // Carried into the runtime animation; nothing here interprets it.
    const std::string& getExtraText() const { return extraText; }
    void setExtraText(const std::string& text) { extraText = text; }
    // In file order.
    const TriggerList& getTriggers() const { return triggers; }
    void addTrigger(const Trigger& trigger) { triggers.add(trigger); }
    void clearTriggers() { triggers.clear(); }

private:
    TriggerList triggers;
    bool loop;
    std::string extraText;
};

// The fraction of one loop at which frame lies on an axis whose last frame
// is lastFrame (which maps to 1.0). An axis without a second frame has no
// fractions: everything then lies at 0.
double frameFraction(uint64_t frame, uint32_t lastFrame);

}  // namespace Animation
}  // namespace Project
