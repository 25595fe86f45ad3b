/*
 * Tests GlobalTimer, which starts at zero time and frame zero and returns whatever game time and
 * frame count the loop sets. Its now method instead reads SDL's millisecond tick count,
 * independently of the stored game time.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>

#include "foundation/timing/GlobalTimer.h"

using Project::Timing::GlobalTimer;
using Project::Timing::Time;

namespace {

TEST(GlobalTimer, StartsAtZeroAndHoldsWhatTheLoopSets) {
    GlobalTimer timer;
    EXPECT_EQ(timer.getTime().getMilliseconds(), 0);
    EXPECT_EQ(timer.getFrameCount(), 0);

    timer.setTime(Time(4321));
    timer.setFrameCount(59);
    EXPECT_EQ(timer.getTime().getMilliseconds(), 4321);
    EXPECT_EQ(timer.getFrameCount(), 59);
}

TEST(GlobalTimer, NowReadsTheSdlClockNotTheGameTime) {
    // SDL's timer subsystem is initialised before SDL_GetTicks is read, and SDL_Quit closes it at
    // the end.
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0) << SDL_GetError();
    GlobalTimer timer;
    timer.setTime(Time(-5));

    const std::int32_t before = static_cast<std::int32_t>(SDL_GetTicks());
    const Time now = timer.now();
    const std::int32_t after = static_cast<std::int32_t>(SDL_GetTicks());
    // now must fall between the two SDL readings taken on either side of it.
    EXPECT_LE(before, now.getMilliseconds());
    EXPECT_LE(now.getMilliseconds(), after);
    EXPECT_EQ(timer.getTime().getMilliseconds(), -5);
    SDL_Quit();
}

}  // namespace
