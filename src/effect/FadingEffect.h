#pragma once

#include "foundation/timing/Time.h"

namespace Project {
namespace TWRender {

// The fade every render effect plays: from full (1) at the game world's time
// of construction down to 0 after its duration. The effect removes itself at
// the first update at which the fade is finished, so a fade past its end is
// never drawn.
class FadingEffect {
public:
    // Starts now (the world's time; 0 without a world), duration 0.
    FadingEffect();
    virtual ~FadingEffect();

    void setDuration(const Timing::Time& value) { duration = value; }
    const Timing::Time& getDuration() const { return duration; }
    const Timing::Time& getStart() const { return start; }

    // 1 before the start, 0 for a duration of no length, else
    // 1 - (now - start) / duration in seconds, not clamped.
    double getFade() const;
    float getFadeFloat() const { return static_cast<float>(getFade()); }
    // Now at or past start + duration, by milliseconds.
    bool isFinished() const;

    // Counts a delay down by the step; true in the step in which a positive
    // delay runs out (a delay of 0 or less never does).
    static bool countDown(Timing::Time& delay, const Timing::Time& step);

private:
    // The world's time; the start itself without a world.
    Timing::Time now() const;

    Timing::Time start;
    Timing::Time duration;
};

}  // namespace TWRender
}  // namespace Project
