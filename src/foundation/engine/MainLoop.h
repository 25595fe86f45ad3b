#pragma once

#include <cstdint>

#include "foundation/engine/AbstractLoop.h"
#include "foundation/timing/Time.h"

namespace Project {
namespace Engine {

// The one frame loop of the process. run paces passes to the target rate with
// a sleep, keeps the game time in the GlobalTimer (which it owns for the
// length of the run), hands update the time since the previous pass and
// publishes the number of passes of each second. What a pass does is up to
// the derived class.
class MainLoop : public AbstractLoop {
public:
    MainLoop();

    // Takes and handles every pending window event.
    virtual void handleEvents() = 0;
    // Frames per second; read again every pass, so a change takes effect at
    // the next pass.
    virtual std::uint32_t getTargetFrameRate() const = 0;

    // Runs passes until isDone, then shuts down, and gives true. Gives false
    // at once, without shutdown, when initialize fails.
    bool run();

    // 1000 / rate ms rounded to the nearest whole millisecond, halves away
    // from zero: 60 gives 17 ms, 30 gives 33 ms. A rate of 0 is taken as 1.
    static Timing::Time framePeriod(std::uint32_t rate);

protected:
    // The clock and the pacing sleep of run: GlobalTimer::now and SDL_Delay.
    // A test overrides both to drive the loop on a clock of its own.
    virtual Timing::Time readClock();
    virtual void delay(const Timing::Time& duration);

private:
    // Wall-clock time spent paused; the game time is the clock minus this.
    Timing::Time pausedTime;
};

}  // namespace Engine
}  // namespace Project
