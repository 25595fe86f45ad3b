/*
 * These tests check how FixedStepSchedule splits each frame's time into whole fixed steps. After
 * the last planned frame, a table of cases checks the step count, the scaled step length, the
 * carried remainder and the dropped time. The same schedule object carries leftover time from one
 * plan call to the next, so the two-frame cases depend on what the first frame carried or dropped.
 * A second test checks that fromSettings falls back to defaults for missing or non-numeric world
 * keys and uses numeric ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/play/FixedStepSchedule.h"

using Project::TWGame::FixedStepSchedule;
using Project::Timing::Time;

namespace {

// The first three values go to the constructor. The last four are what the final frame and the
// schedule must show: steps run, step length after scaling, time carried and time dropped.
struct FrameCase {
    const char* name;
    int stepMs;
    double timeScale;
    int maxSteps;
    std::vector<int> frameMs;  // frames run in order; the last one is checked
    int steps;
    int stepTimeMs;
    int carriedMs;
    int droppedMs;
};

class FixedStepScheduleTable : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FixedStepScheduleTable, SplitsFramesIntoSteps) {
    const FrameCase& c = GetParam();
    FixedStepSchedule schedule(Time(c.stepMs), c.timeScale, c.maxSteps);
    FixedStepSchedule::Frame frame;
    for (int ms : c.frameMs) frame = schedule.plan(Time(ms));
    EXPECT_EQ(c.steps, frame.steps);
    EXPECT_EQ(c.stepTimeMs, frame.stepTime.getMilliseconds());
    // Elapsed time counts only the whole steps run, so carried time never appears in it.
    EXPECT_EQ(c.steps * c.stepTimeMs, frame.elapsed.getMilliseconds());
    EXPECT_EQ(c.carriedMs, schedule.getCarriedTime().getMilliseconds());
    EXPECT_EQ(c.droppedMs, frame.dropped.getMilliseconds());
}

// Two cases traced: 40 ms at 17 ms steps is 2 steps (34) with 6 carried. 100 ms would be 5 whole
// steps (85) with 15 left, and the 15 is dropped, not carried, which is why the following 10 ms
// frame carries only 10.
INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepScheduleTable,
    ::testing::Values(
        FrameCase{"TwoStepsCarrySix", 17, 1.0, 5, {40}, 2, 17, 6, 0},
        FrameCase{"CapDropsTheRest", 17, 1.0, 5, {100}, 5, 17, 0, 15},
        FrameCase{"ExactlyOneStep", 17, 1.0, 5, {17}, 1, 17, 0, 0},
        FrameCase{"ShortFrameOnlyCarries", 17, 1.0, 5, {10}, 0, 17, 10, 0},
        FrameCase{"CarriedTimeJoinsTheNextFrame", 17, 1.0, 5, {10, 10}, 1, 17, 3, 0},
        FrameCase{"DroppedTimeIsNotCarried", 17, 1.0, 5, {100, 10}, 0, 17, 10, 0},
        FrameCase{"HalfSpeedHalvesFrameAndStep", 17, 0.5, 5, {40}, 2, 9, 2, 0},
        FrameCase{"ZeroFrame", 17, 1.0, 5, {0}, 0, 17, 0, 0},
        FrameCase{"ZeroLengthStepRunsNoSteps", 0, 1.0, 2000000000, {40}, 0, 0, 0, 40},
        FrameCase{"ZeroScaleRunsNoSteps", 17, 0.0, 5, {40}, 0, 0, 0, 0},
        FrameCase{"HugeCapIsClamped", 1, 1.0, 2000000000, {1000}, 100, 1, 0, 900},
        FrameCase{"NoStepsAllowedDropsAll", 17, 1.0, 0, {40}, 0, 17, 0, 40}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace

#include <memory>

#include "foundation/setting/SettingManager.h"

namespace {

// Missing keys and texts that are not numbers take the defaults: 17 ms
// steps at scale 1, at most 5 a frame.
TEST(FixedStepScheduleSettingsTest, DefaultsHoldForMissingOrNonNumericKeys) {
    using Project::Setting::SettingManager;
    using Project::Setting::SettingValue;
    // No file of this name is read, so every world key is missing in the first round.
    auto settings = std::make_shared<SettingManager>("no-such-config.ini");
    SettingManager::setInstance(settings);
    // The first round runs with the keys missing; the second with two non-numeric texts and an
    // empty text. Both rounds must give the same defaults.
    for (int round = 0; round < 2; ++round) {
        FixedStepSchedule schedule = FixedStepSchedule::fromSettings();
        EXPECT_EQ(17, schedule.getStepTime().getMilliseconds());
        EXPECT_EQ(1.0, schedule.getTimeScale());
        EXPECT_EQ(5, schedule.getMaxSteps());
        FixedStepSchedule::Frame frame = schedule.plan(Time(40));
        EXPECT_EQ(2, frame.steps);
        EXPECT_EQ(6, schedule.getCarriedTime().getMilliseconds());
        settings->set("world.maxWorldTimestep", SettingValue(std::string("fast")));
        settings->set("world.timeScale", SettingValue(std::string("slow")));
        settings->set("world.maxTimestepsPerFrame", SettingValue(std::string("")));
    }
    settings->set("world.maxWorldTimestep", SettingValue(10));
    settings->set("world.timeScale", SettingValue(2.0));
    FixedStepSchedule scaled = FixedStepSchedule::fromSettings();
    // A 10 ms step at scale 2 reports 20, so getStepTime returns the step after scaling.
    EXPECT_EQ(20, scaled.getStepTime().getMilliseconds());
    // The instance is cleared so that later tests do not pick up this manager.
    SettingManager::setInstance(nullptr);
}

}  // namespace
