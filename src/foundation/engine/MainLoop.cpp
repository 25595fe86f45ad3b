#include "foundation/engine/MainLoop.h"

#include <SDL.h>

#include <cmath>
#include <memory>

#include "foundation/timing/GlobalTimer.h"

namespace Project {
namespace Engine {

using Timing::GlobalTimer;
using Timing::Time;

namespace {

const Time countInterval(1000);

}  // namespace

MainLoop::MainLoop() : pausedTime(0) {}

Time MainLoop::framePeriod(std::uint32_t rate) {
    const double perFrame = 1000.0 / (rate == 0 ? 1u : rate);
    return Time(static_cast<std::int32_t>(std::lround(perFrame)));
}

Time MainLoop::readClock() {
    return GlobalTimer::now();
}

void MainLoop::delay(const Time& duration) {
    SDL_Delay(static_cast<Uint32>(duration.getMilliseconds()));
}

bool MainLoop::run() {
    if (!initialize()) {
        return false;
    }
    std::uint32_t rate = getTargetFrameRate();
    Time period = framePeriod(rate);

    // Registered only now: code run by initialize sees no timer.
    auto timer = std::make_shared<GlobalTimer>();
    GlobalTimer::setInstance(timer);
    timer->setTime(readClock());

    std::int32_t frames = 0;
    Time lastGameTime = timer->getTime();
    Time lastTick = timer->getTime();
    Time nextCount = readClock() + countInterval;

    while (!isDone()) {
        if (getTargetFrameRate() != rate) {
            rate = getTargetFrameRate();
            period = framePeriod(rate);
        }
        if (!isPaused()) {
            timer->setTime(readClock() - pausedTime);
        } else {
            pausedTime += readClock() - lastTick;
        }

        handleEvents();

        const Time elapsed = timer->getTime() - lastGameTime;
        lastGameTime = timer->getTime();
        // The frame budget starts here: event handling is not part of it.
        lastTick = readClock();

        update(elapsed);

        ++frames;
        // Compared by difference so that the check survives the clock
        // wrapping around; the next interval starts now, not at the old mark.
        if (readClock() - nextCount >= Time(0)) {
            timer->setFrameCount(frames);
            frames = 0;
            nextCount = readClock() + countInterval;
        }

        // A late frame is not made up for: the next pass starts at once.
        const Time spent = readClock() - lastTick;
        if (spent < period) {
            delay(period - spent);
        }
    }

    shutdown();
    // timer goes out of scope here, and with it the registration.
    return true;
}

}  // namespace Engine
}  // namespace Project
