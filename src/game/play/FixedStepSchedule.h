#pragma once

#include <cstdint>

#include "foundation/timing/Time.h"

namespace Project {
namespace TWGame {

// Splits frame times into fixed world steps. A frame's time, scaled, plus the
// time carried from the last frame is consumed in whole steps, at most
// maxSteps a frame; a remainder shorter than a step is carried to the next
// frame, and what is left when the cap is reached is dropped, so one slow
// frame never makes the next one slower.
class FixedStepSchedule {
public:
    // What one frame runs: `steps` steps of `stepTime` each; `elapsed` is
    // their sum (the frame's game time), `dropped` the time given up to the cap.
    struct Frame {
        std::int32_t steps = 0;
        Timing::Time stepTime;
        Timing::Time elapsed;
        Timing::Time dropped;
    };

    // maxStepTime in ms of game time before scaling: the step is that time
    // multiplied by the time scale when the scale is not exactly 1. A step of
    // 0 ms or less runs no steps at all; maxSteps is clamped to 0..100.
    FixedStepSchedule(const Timing::Time& maxStepTime, double timeScale, std::int32_t maxSteps);

    // From "world.maxWorldTimestep" (ms, default 17), "world.timeScale"
    // (default 1.0) and "world.maxTimestepsPerFrame" (default 5); a default
    // holds when the key is missing or not a number.
    static FixedStepSchedule fromSettings();

    // Consumes one frame's time and returns its steps; updates the carried time.
    Frame plan(const Timing::Time& frameTime);

    const Timing::Time& getCarriedTime() const { return carriedTime; }

    const Timing::Time& getStepTime() const { return stepTime; }
    double getTimeScale() const { return timeScale; }
    std::int32_t getMaxSteps() const { return maxSteps; }

private:
    Timing::Time stepTime;
    double timeScale;
    std::int32_t maxSteps;
    Timing::Time carriedTime;
};

}  // namespace TWGame
}  // namespace Project
