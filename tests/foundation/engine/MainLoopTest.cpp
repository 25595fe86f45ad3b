#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "foundation/engine/MainLoop.h"
#include "foundation/timing/GlobalTimer.h"

using Project::Engine::MainLoop;
using Project::Timing::GlobalTimer;
using Project::Timing::Time;

namespace {

// A loop on a clock of its own: the clock moves only when handleEvents or
// update "work" (by the costs set below) and when the loop sleeps, so every
// pass has an exact length and the test reads the loop's counters, never the
// wall clock.
class ScriptedLoop : public MainLoop {
public:
    Time clock{5000};  // wraps like the SDL clock read as a signed count
    std::uint32_t rate = 60;
    int passesToRun = 0;
    bool initializeResult = true;
    bool paused = false;
    std::int32_t eventCost = 0;   // ms each handleEvents takes
    std::int32_t updateCost = 0;  // ms each update takes
    std::function<void(int pass)> onUpdate;  // pass counts from 0

    // What the loop was seen to do, per pass.
    std::vector<std::int32_t> elapsed;
    std::vector<std::int32_t> gameTimes;
    std::vector<std::int32_t> frameCountsBefore;  // the published count as update starts
    std::vector<std::int32_t> sleeps;             // 0 when the pass did not sleep
    int eventCalls = 0;
    int shutdownCalls = 0;
    bool timerDuringInitialize = false;
    bool timerDuringShutdown = false;
    std::int32_t frameCountAtShutdown = -1;

    bool initialize() override {
        timerDuringInitialize = GlobalTimer::hasInstance();
        return initializeResult;
    }

    void shutdown() override {
        ++shutdownCalls;
        timerDuringShutdown = GlobalTimer::hasInstance();
        if (timerDuringShutdown) {
            frameCountAtShutdown = GlobalTimer::getInstance()->getFrameCount();
        }
    }

    bool isPaused() const override { return paused; }
    bool isDone() const override { return static_cast<int>(elapsed.size()) >= passesToRun; }

    void update(const Time& e) override {
        const GlobalTimer* timer = GlobalTimer::getInstance();
        elapsed.push_back(e.getMilliseconds());
        gameTimes.push_back(timer->getTime().getMilliseconds());
        frameCountsBefore.push_back(timer->getFrameCount());
        sleeps.push_back(0);
        if (onUpdate) {
            onUpdate(static_cast<int>(elapsed.size()) - 1);
        }
        clock += Time(updateCost);
    }

    void handleEvents() override {
        ++eventCalls;
        clock += Time(eventCost);
    }

    std::uint32_t getTargetFrameRate() const override { return rate; }

protected:
    Time readClock() override { return clock; }

    void delay(const Time& duration) override {
        sleeps.back() = duration.getMilliseconds();
        clock += duration;
    }
};

TEST(MainLoop, FramePeriodRoundsHalvesAwayFromZero) {
    const struct {
        std::uint32_t rate;
        std::int32_t ms;
    } cases[] = {{60, 17}, {30, 33}, {144, 7}, {1, 1000}, {16, 63},  {80, 13},
                 {3, 333}, {48, 21}, {1000, 1}, {2000, 1}, {2001, 0}, {0, 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(MainLoop::framePeriod(c.rate).getMilliseconds(), c.ms) << c.rate;
    }
}

TEST(MainLoop, SleepsForTheRestOfThePeriodAfterTheEvents) {
    const struct {
        std::int32_t eventCost;
        std::int32_t updateCost;
        std::int32_t sleep;
        std::int32_t passLength;
    } cases[] = {
        {0, 5, 12, 17},
        {3, 5, 12, 20},   // event handling is outside the budget
        {0, 17, 0, 17},   // exactly on time
        {0, 40, 0, 40},   // late: no sleep and no catching up
        {20, 0, 17, 37},
    };
    for (const auto& c : cases) {
        ScriptedLoop loop;
        loop.passesToRun = 4;
        loop.eventCost = c.eventCost;
        loop.updateCost = c.updateCost;
        loop.run();

        ASSERT_EQ(loop.elapsed.size(), 4u);
        EXPECT_EQ(loop.eventCalls, 4);
        // The last pass, after which isDone is true, still sleeps in full.
        EXPECT_EQ(loop.sleeps, std::vector<std::int32_t>(4, c.sleep)) << c.eventCost << "/" << c.updateCost;
        // The first pass comes straight after the timer was set.
        const std::vector<std::int32_t> expected = {0, c.passLength, c.passLength, c.passLength};
        EXPECT_EQ(loop.elapsed, expected) << c.eventCost << "/" << c.updateCost;
        EXPECT_EQ(loop.gameTimes[0], 5000);
        EXPECT_EQ(loop.gameTimes[3], 5000 + 3 * c.passLength);
    }
}

TEST(MainLoop, GameTimeStandsStillWhilePausedAndResumesWithoutAJump) {
    ScriptedLoop loop;
    loop.passesToRun = 10;
    loop.updateCost = 5;
    // Passes 3 to 6 run paused (the flag is read at the start of each pass).
    loop.onUpdate = [&loop](int pass) { loop.paused = pass >= 2 && pass < 6; };
    EXPECT_TRUE(loop.run());

    const std::vector<std::int32_t> elapsed = {0, 17, 17, 0, 0, 0, 0, 17, 17, 17};
    EXPECT_EQ(loop.elapsed, elapsed);
    const std::vector<std::int32_t> gameTimes = {5000, 5017, 5034, 5034, 5034,
                                                 5034, 5034, 5051, 5068, 5085};
    EXPECT_EQ(loop.gameTimes, gameTimes);
    EXPECT_EQ(loop.sleeps, std::vector<std::int32_t>(10, 12));  // pacing goes on while paused
}

TEST(MainLoop, ARateChangeTakesEffectAtTheNextPass) {
    ScriptedLoop loop;
    loop.passesToRun = 5;
    loop.updateCost = 5;
    loop.onUpdate = [&loop](int pass) {
        if (pass == 2) {
            loop.rate = 30;
        }
    };
    loop.run();
    const std::vector<std::int32_t> sleeps = {12, 12, 12, 28, 28};
    EXPECT_EQ(loop.sleeps, sleeps);
}

// Publication of the frame count, on a clock far from its wrap and on one
// that wraps around 2^31 during the run.
class MainLoopFrameCount : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(MainLoopFrameCount, PublishesThePassesOfEachIntervalFromTheMomentOfPublication) {
    ScriptedLoop loop;
    loop.clock = Time(GetParam());
    loop.rate = 30;  // 33 ms passes: 5 ms of update and a 28 ms sleep
    loop.updateCost = 5;
    loop.passesToRun = 70;
    loop.run();

    // The first count is due 1000 ms after the start. Pass p (from 0) checks
    // at 33 p + 5 ms, so pass 31 (at 1028 ms) publishes 32 passes and the next
    // count is due at 2028 ms, reached by pass 62 (at 2051 ms) after 31
    // passes. Had the next count been due at 2000 ms, pass 61 would have
    // published 30.
    for (int pass = 0; pass < 70; ++pass) {
        const std::int32_t expected = pass <= 31 ? 0 : pass <= 62 ? 32 : 31;
        EXPECT_EQ(loop.frameCountsBefore[pass], expected) << "pass " << pass;
        if (pass > 0) {
            EXPECT_EQ(loop.elapsed[pass], 33) << "pass " << pass;
        }
        EXPECT_EQ(loop.sleeps[pass], 28) << "pass " << pass;
    }
    EXPECT_EQ(loop.frameCountAtShutdown, 31);
}

INSTANTIATE_TEST_SUITE_P(Clocks, MainLoopFrameCount,
                         ::testing::Values(5000, std::numeric_limits<std::int32_t>::max() - 1500));

TEST(MainLoop, TimerExistsFromAfterInitializeUntilRunReturns) {
    ScriptedLoop loop;
    loop.passesToRun = 0;  // done at once
    loop.run();
    EXPECT_FALSE(loop.timerDuringInitialize);
    EXPECT_EQ(loop.eventCalls, 0);
    EXPECT_TRUE(loop.elapsed.empty());
    EXPECT_EQ(loop.shutdownCalls, 1);
    EXPECT_TRUE(loop.timerDuringShutdown);
    EXPECT_EQ(loop.frameCountAtShutdown, 0);
    EXPECT_FALSE(GlobalTimer::hasInstance());
    EXPECT_EQ(GlobalTimer::getInstance(), nullptr);
}

// The caller learns of the failure, so that the program can say why it did
// not start and exit with a failure status.
TEST(MainLoop, FailedInitializeEndsTheRunAndSaysSo) {
    ScriptedLoop loop;
    loop.passesToRun = 3;
    loop.initializeResult = false;
    EXPECT_FALSE(loop.run());
    EXPECT_EQ(loop.eventCalls, 0);
    EXPECT_TRUE(loop.elapsed.empty());
    EXPECT_EQ(loop.shutdownCalls, 0);
    EXPECT_FALSE(GlobalTimer::hasInstance());
}

// The default clock and sleep: SDL's. Only the loop's own counters are
// checked, so a loaded machine cannot break it.
class SdlClockLoop : public MainLoop {
public:
    int passes = 0;
    std::int32_t totalElapsed = 0;
    bool isPaused() const override { return false; }
    bool isDone() const override { return passes >= 3; }
    void update(const Time& elapsed) override {
        ++passes;
        totalElapsed += elapsed.getMilliseconds();
    }
    void handleEvents() override {}
    std::uint32_t getTargetFrameRate() const override { return 200; }  // 5 ms
};

TEST(MainLoop, RunsOnTheSdlClockByDefault) {
    ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0) << SDL_GetError();
    SdlClockLoop loop;
    const std::int32_t before = static_cast<std::int32_t>(SDL_GetTicks());
    loop.run();
    const std::int32_t after = static_cast<std::int32_t>(SDL_GetTicks());
    EXPECT_EQ(loop.passes, 3);
    // Two full periods were slept between the first and the last pass.
    EXPECT_GE(loop.totalElapsed, 10);
    EXPECT_LE(loop.totalElapsed, after - before);
    SDL_Quit();
}

}  // namespace
