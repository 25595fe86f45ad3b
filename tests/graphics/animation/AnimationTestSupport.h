#pragma once

// Shared by the animation tests: a user that records what its instances tell
// it, and short ways to write times.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/timing/Time.h"
#include "graphics/animation/AnimationEvent.h"
#include "graphics/animation/AnimationInstanceUser.h"

namespace AnimationTest {

inline Project::Timing::Time ms(int32_t milliseconds) { return Project::Timing::Time(milliseconds); }

class RecordingUser : public Project::Animation::AnimationInstanceUser {
public:
    void onAnimationUpdate(Project::Animation::BaseAnimationInstance* instance) override { ++updates; }

    void onAnimationEvent(Project::Animation::BaseAnimationInstance* instance,
                          const Project::Animation::AnimationEvent& event) override {
        std::ostringstream text;
        text << event.name << '@' << event.time.getMilliseconds();
        if (!event.data.empty()) text << '[' << event.data << ']';
        events.push_back(text.str());
    }

    // The events recorded since the last call, as "name@ms[data]" texts.
    std::vector<std::string> takeEvents() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    int updates = 0;
    std::vector<std::string> events;
};

}  // namespace AnimationTest
