// Every story level and every extra level the game ships is finished by a
// recorded replay, played through the real game loop as a player plays one
// back; every level's scripted solution still finishes it with recording on, and what it records plays back to the
// same end. A change to physics, input or level objects that breaks a
// level's solution shows here.
//
// With REPLAY_RECORD set (to "all" or to level names such as "lobby steps"),
// the solutions of those levels are recorded again and their replays in
// tests/data/replays are replaced: scripts/record-replay does that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ReplayFolder.h"
#include "support/ReplayGLTest.h"
#include "support/SolutionScript.h"

namespace {

// The level names REPLAY_RECORD asks to record; "all" for every level with
// a solution. Empty when nothing is to be recorded.
std::set<std::string> levelsToRecord() {
    std::set<std::string> names;
    const char* value = std::getenv("REPLAY_RECORD");
    std::istringstream words(value ? value : "");
    std::string name;
    while (words >> name) names.insert(name);
    return names;
}

// A replay plays at most this long past its level's start (ten minutes of
// play): a level that does not end by then counts as not finished.
const int maxReplayFrames = 36000;

class StoryReplayGLTest : public ReplayGLTest {
protected:
    StoryReplayGLTest() : ReplayGLTest("story-replay-gl-home") {}

    // The level's shortcut plays to its last command and only the exit stays
    // out of reach.
    void expectShortcutRefused(const std::string& level) {
        SolutionScript shortcut;
        std::string error;
        ASSERT_TRUE(shortcut.load(shortcutPathOf(level), error)) << error;
        const std::string failure = recordSolution(level, shortcut);
        EXPECT_NE(std::string::npos, failure.find("the level did not end"))
            << level << ": its shortcut " << (failure.empty() ? "reaches the exit" : "stops early: " + failure);
    }
};

TEST_F(StoryReplayGLTest, EveryStoryLevelIsFinishedByItsReplay) {
    const std::vector<std::string> levels = storyLevelPaths();
    ASSERT_FALSE(levels.empty());
    const std::set<std::string> missing = levelsWithoutReplay();
    expectStoryLevels(levels, missing, "missing.txt");
    for (const std::string& level : levels) {
        const std::string replay = replayPathOf(level);
        if (missing.count(level)) {
            EXPECT_FALSE(fileExists(replay)) << level << " has a replay now: take it off missing.txt";
            continue;
        }
        if (!fileExists(replay)) {
            ADD_FAILURE() << level << " has no replay: " << replay << " is missing";
            continue;
        }
        EXPECT_TRUE(fileExists(solutionPathOf(level))) << level << ": its replay has no solution to record it again from";
        EXPECT_GE(playReplay(replay, maxReplayFrames), 0) << level << ": its replay does not finish it";
    }
}

// The extra levels are puzzles the game ships as they are: each has its
// solution and its replay, none waits on missing.txt, and no name is taken
// twice (the replays are named after the level files). Each also has a
// shortcut, a script that leaves the level's idea out (<level>.shortcut,
// the solution's format), which must not reach the exit: a change that lets
// a player walk past the puzzle shows here.
TEST_F(StoryReplayGLTest, EveryExtraLevelIsFinishedByItsReplayAndNotByItsShortcut) {
    const std::vector<std::string> extras = extraLevelPaths();
    EXPECT_GE(extras.size(), 2u);
    std::set<std::string> stems;
    for (const std::string& level : storyLevelPaths()) stems.insert(levelStem(level));
    for (const std::string& level : extras) {
        EXPECT_TRUE(stems.insert(levelStem(level)).second) << level << " has the name of another level";
        ASSERT_TRUE(fileExists(solutionPathOf(level))) << level << " has no solution";
        ASSERT_TRUE(fileExists(replayPathOf(level))) << level << " has no replay: " << replayPathOf(level);
        EXPECT_GE(playReplay(replayPathOf(level), maxReplayFrames), 0) << level << ": its replay does not finish it";

        ASSERT_TRUE(fileExists(shortcutPathOf(level))) << level << " has no shortcut";
        expectShortcutRefused(level);
    }
}

// A story level whose idea a walk cannot leave out (Freight: the crate is
// the way up, the receptor the way through the gate on top) may have a
// shortcut as well, played the same way.
TEST_F(StoryReplayGLTest, NoStoryLevelIsFinishedByItsShortcut) {
    for (const std::string& level : storyLevelPaths()) {
        if (fileExists(shortcutPathOf(level))) expectShortcutRefused(level);
    }
}

// Each solution is played with recording on; the level must end, and the
// recording the game writes must finish the level again when played back:
// a replay that does not reproduce its own play is a fault of the game.
TEST_F(StoryReplayGLTest, EverySolutionFinishesItsLevelAndItsRecordingPlaysBackToTheEnd) {
    const std::set<std::string> record = levelsToRecord();
    int solutions = 0;
    std::vector<std::string> levels = storyLevelPaths();
    for (const std::string& extra : extraLevelPaths()) levels.push_back(extra);
    for (const std::string& level : levels) {
        const std::string stem = levelStem(level);
        if (!fileExists(solutionPathOf(level))) continue;
        if (!record.empty() && !record.count("all") && !record.count(stem)) continue;
        ++solutions;
        SolutionScript script;
        std::string error;
        if (!script.load(solutionPathOf(level), error)) {
            ADD_FAILURE() << error;
            continue;
        }
        const std::string failure = recordSolution(level, script);
        if (!failure.empty()) {
            ADD_FAILURE() << level << ": " << failure;
            continue;
        }
        const std::string recorded = recordedReplay(level);
        ASSERT_TRUE(fileExists(recorded)) << level << ": the game wrote no replay";
        const bool reproduced = playReplay(recorded, maxReplayFrames) >= 0;
        EXPECT_TRUE(reproduced) << level << ": its fresh recording does not finish it";
        if (reproduced && !record.empty()) {
            std::error_code copyError;
            std::filesystem::copy_file(recorded, replayPathOf(level), std::filesystem::copy_options::overwrite_existing,
                                       copyError);
            EXPECT_FALSE(copyError) << replayPathOf(level) << ": " << copyError.message();
        }
    }
    if (!record.empty() && !record.count("all")) {
        EXPECT_EQ(record.size(), static_cast<size_t>(solutions)) << "a level named in REPLAY_RECORD has no solution";
    }
}

}  // namespace
