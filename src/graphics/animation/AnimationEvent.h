#pragma once

#include <string>

#include "foundation/timing/Time.h"

namespace Project {
namespace Animation {

// What an instance tells its users: "loopFinished", "finished" or the name
// of a trigger it passed, the moment within the instance's time at which it
// happened, and the trigger's data (empty for the other two).
struct AnimationEvent {
    AnimationEvent(const std::string& name, const Timing::Time& time, const std::string& data)
        : name(name), time(time), data(data) {}

    std::string name;
    Timing::Time time;
    std::string data;
};

}  // namespace Animation
}  // namespace Project
