#include "game/play/FixedStepSchedule.h"

#include <algorithm>

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace TWGame {

namespace {

// More steps than this in one frame only make a slow frame slower: at 17 ms a
// step it is well over a second of game time.
const std::int32_t maxStepsLimit = 100;

}  // namespace

FixedStepSchedule::FixedStepSchedule(const Timing::Time& maxStepTime, double timeScale,
                                     std::int32_t maxSteps)
    : stepTime(maxStepTime), timeScale(timeScale), maxSteps(std::clamp(maxSteps, 0, maxStepsLimit)) {
    if (timeScale != 1.0) stepTime = maxStepTime * timeScale;
}

FixedStepSchedule FixedStepSchedule::fromSettings() {
    const std::int32_t defaultStepMilliseconds = 17;
    const std::int32_t defaultMaxSteps = 5;
    return FixedStepSchedule(
        Timing::Time(Setting::findSetting("world.maxWorldTimestep").getIntOr(defaultStepMilliseconds)),
        Setting::findSetting("world.timeScale").getDoubleOr(1.0),
        Setting::findSetting("world.maxTimestepsPerFrame").getIntOr(defaultMaxSteps));
}

FixedStepSchedule::Frame FixedStepSchedule::plan(const Timing::Time& frameTime) {
    Frame frame;
    frame.stepTime = stepTime;
    Timing::Time remaining = frameTime * timeScale + carriedTime;
    carriedTime = Timing::Time();
    const Timing::Time zero;

    // A step of no length would never use up the frame's time: the world
    // stands still and the time is dropped.
    if (stepTime <= zero) {
        if (remaining > zero) frame.dropped = remaining;
        return frame;
    }
    while (remaining > zero && frame.steps < maxSteps) {
        if (remaining < stepTime) {
            carriedTime = remaining;
            return frame;
        }
        remaining -= stepTime;
        frame.elapsed += stepTime;
        ++frame.steps;
    }
    if (remaining > zero) frame.dropped = remaining;
    return frame;
}

}  // namespace TWGame
}  // namespace Project
