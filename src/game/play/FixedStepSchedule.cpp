#include "game/play/FixedStepSchedule.h"

#include "foundation/setting/SettingManager.h"

namespace Project {
namespace TWGame {

FixedStepSchedule::FixedStepSchedule(const Timing::Time& maxStepTime, double timeScale,
                                     std::int32_t maxSteps)
    : stepTime(maxStepTime), timeScale(timeScale), maxSteps(maxSteps) {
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

    // Bounded by maxSteps even when a bad setting makes the step 0 ms long.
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
