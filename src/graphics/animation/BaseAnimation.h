#pragma once

// The runtime animation shared by the instances that play it, and the
// trigger record it holds (TimedTrigger travels only inside it).

#include <map>
#include <string>

#include "foundation/resource/AbstractResource.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Animation {

class BaseAnimationProfile;

// A named trigger at a fraction of one loop.
struct TimedTrigger {
    double fraction;
    std::string name;
    std::string data;
};

// What every runtime animation holds, built once from its profile and never
// changed: the natural duration (the profile's length in milliseconds), the
// loop flag, the extra text and the triggers by fraction.
class BaseAnimation : public Resource::AbstractResource {
public:
    // Ascending by fraction; equal fractions keep the profile's order.
    typedef std::multimap<double, TimedTrigger> TriggerMap;

    // Takes the profile's name, length, flag, text and triggers; a trigger on
    // frame f lies at f / (length - 1). A length beyond the millisecond range
    // gives the longest duration a time can hold.
    explicit BaseAnimation(const BaseAnimationProfile& profile);
    ~BaseAnimation() override;

    BaseAnimation(const BaseAnimation&) = delete;
    BaseAnimation& operator=(const BaseAnimation&) = delete;

    const Timing::Time& getNaturalDuration() const { return naturalDuration; }
    bool isLooping() const { return loop; }
    const std::string& getExtraText() const { return extraText; }
    const TriggerMap& getTriggers() const { return triggers; }

private:
    Timing::Time naturalDuration;
    bool loop;
    std::string extraText;
    TriggerMap triggers;
};

}  // namespace Animation
}  // namespace Project
